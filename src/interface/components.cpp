/*
 * Hands the interface's component types to a registry, in a single call and with no state of its
 * own. The interface headers are there for that call: a type must be declared before it can be
 * named as a template argument, so a new component needs both its header among the includes and
 * its name in the list. Some headers declare more than one listed type, so the two lists do not
 * match line by line.
 */
#include "interface/components.h"

#include "engine/scene/component_type.h"
#include "interface/big_particle.h"
#include "interface/big_particle_sparkle.h"
#include "interface/camera_manager.h"
#include "interface/camera_visibility_trigger.h"
#include "interface/fade_manager.h"
#include "interface/ingame_button.h"
#include "interface/ingame_button_cancel_attack.h"
#include "interface/ingame_button_inventory.h"
#include "interface/ingame_button_poop.h"
#include "interface/ingame_coins_button.h"
#include "interface/ingame_farts_panel.h"
#include "interface/ingame_hearts.h"
#include "interface/ingame_interface.h"
#include "interface/ingame_map.h"
#include "interface/ingame_poops_panel.h"
#include "interface/ingame_popup.h"
#include "interface/ingame_popup_buttons.h"
#include "interface/ingame_resource.h"
#include "interface/interface.h"
#include "interface/interface_attach_to.h"
#include "interface/interface_sorting.h"
#include "interface/manu_popup_texts_reloader.h"
#include "interface/pad_shortcut_icon.h"
#include "interface/particles/big_particle_frame_animated.h"
#include "interface/particles/big_particle_poison_cloud.h"
#include "interface/particles/fading_particles.h"
#include "interface/particles/moving_particles.h"
#include "interface/particles_manager.h"
#include "interface/rescale_interface.h"
#include "interface/selection_marker.h"
#include "interface/shadow_under_object.h"
#include "interface/tooltip.h"
#include "interface/world_map_markers.h"
#include "interface/world_map_screen.h"
#include "interface/you_grubbind_screen.h"

namespace grubbin {

// A component type that is left out of the list still compiles, so the build gives no hint that
// its entry is missing.
void RegisterInterfaceComponents(ComponentRegistry& registry) {
  // The names are in alphabetical order, which makes a missing or doubled entry easy to spot.
  // IngameButton, the base of the round buttons, has an entry of its own beside the more special
  // buttons.
  registry
      .Add<BigParticle, BigParticle_Aura, BigParticle_Denominator, BigParticle_Dust, BigParticle_Fart,
           BigParticle_FrameAnimated, BigParticle_GroundHole, BigParticle_Gut, BigParticle_PoisonCloud,
           BigParticle_PoopCloud, BigParticle_Poopghost, BigParticle_Sparkle, BigParticle_Wave, CameraManager,
           CameraVisibilityTrigger, ExitButtonFromWorldMap, FadeManager, FadingParticle, IngameButton,
           IngameButtonCancelAttack, IngameButtonInventory, IngameButtonPoop, IngameChangePoopButton, IngameCoinsButton,
           IngameFartsPanel, IngameFartsPanelButtonFart, IngameHearts, IngameInterface, IngameMap, IngameMapButton,
           IngamePoopsPanel, IngamePoopsPanelButtonPoop, IngamePopup, IngamePopupAcceptButton, IngamePopupCancelButton,
           IngameResource, Interface, InterfaceAttachTo, InterfaceSorting, ManuPopup_TextsReloader, PadShortcutIcon,
           ParticlesManager, RescaleInterface, SelectionMarker, ShadowUnderObject, SpinningParticle, Tooltip,
           TownfartMarkerButton, TownfartMarkerCondition, WorldMapScreen, YouGrubbindScreen>();
}

}  // namespace grubbin

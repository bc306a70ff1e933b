/*
 * Hands the engine's registry the component types of the hero and his parts, of his poops and of
 * his farts. The types appear only as template arguments and nothing is created here.
 */
#include "hero/components.h"

#include "engine/scene/component_type.h"
#include "hero/fart_freeze.h"
#include "hero/fart_heal.h"
#include "hero/fart_manager.h"
#include "hero/fart_power.h"
#include "hero/formation.h"
#include "hero/player.h"
#include "hero/player_user_interface.h"
#include "hero/poop_fart_recipe_exit_button.h"
#include "hero/poops/poop_apoop.h"
#include "hero/poops/poop_firepoop.h"
#include "hero/poops/poop_mushpoop.h"
#include "hero/poops/poop_nugget.h"
#include "hero/poops/poop_rufus.h"
#include "hero/poops/poop_spikey.h"
#include "hero/poops_settings.h"
#include "hero/trailing_bone.h"

namespace grubbin {

void RegisterHeroComponents(ComponentRegistry& registry) {
  // Fart is listed below beside the three types that derive from it. A new type needs its header
  // above as well as a place in one of these lists.
  registry.Add<Player, PlayerUserInterface, PlayerMoving, PlayerActions, TrailingBone, Formation,
               PoopFartRecipeExitButton2>();
  registry.Add<Poop, Poop_APoop, Poop_Spikey, Poop_Firepoop, Poop_Mushpoop, Poop_Nugget, Poop_Rufus, PoopsSettings>();
  registry.Add<Fart, Fart_Freeze, Fart_Heal, Fart_Power, FartManager>();
}

}  // namespace grubbin

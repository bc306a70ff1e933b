/*
 * Hands the core component types to the registry in one call, grouped by area: start-up and
 * pooling, input, messages, sound and animation, display, and developer tools. Add takes the types
 * as template arguments, so their headers are included here and callers of RegisterCoreComponents
 * need none of them.
 */
#include "core/components.h"

#include "core/animation_framework.h"
#include "core/cursor_touch.h"
#include "core/developer/developer_tools.h"
#include "core/developer/tests.h"
#include "core/display_components.h"
#include "core/input_manager.h"
#include "core/loading.h"
#include "core/message_text_infos_manager.h"
#include "core/music_manager.h"
#include "core/my_music.h"
#include "core/place_text_info.h"
#include "core/pool.h"
#include "core/sounds_for_tile_object.h"
#include "core/start_objects.h"
#include "core/startup.h"
#include "core/unload_resources.h"
#include "core/version_manager.h"

namespace grubbin {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<Startup, StartObjects, Loading, VersionManager, UnloadResources, Pool, PoolElementBehaviour>();
  registry.Add<InputManager, CursorTouch>();
  registry.Add<MessageTextInfosManager, MessageTextInfo, PlaceTextInfo>();
  registry.Add<MusicManager, MyMusic, SoundsForTileObject, MySound, AnimationFramework>();
  registry.Add<SpriteAnimation, SwitchControls, TextOrderId, RichTextReloadText, ForceSortingOrderForRenderer>();
  registry.Add<BlockRotating, BoneRotate, MeshIcon, MeshTutorial>();
  // The developer components are registered unconditionally, like the rest. A new core component
  // has to join one of these lists to be registered by this call.
  registry.Add<Tests, DebugTile, WorldEditorAllTypes, Example1>();
}

}  // namespace grubbin

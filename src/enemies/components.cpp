/*
 * Enters the component types of the enemy code in the registry that the caller owns: creatures,
 * boss parts, bullets, status effects and health bars. It keeps no state of its own, and the long
 * list of includes supplies the class definitions that the template arguments name.
 */
#include "enemies/components.h"

#include "enemies/boss_health_bar.h"
#include "enemies/bosses/enemy_boss_cyclop.h"
#include "enemies/bosses/enemy_buddalf_boss_ear.h"
#include "enemies/bosses/enemy_buddalf_boss_eye.h"
#include "enemies/bosses/enemy_buddalf_boss_head.h"
#include "enemies/bullets/bullet_kinds.h"
#include "enemies/effects/modificator_kinds.h"
#include "enemies/enemy_buttcrawler_boss.h"
#include "enemies/enemy_buttdalf_boss_tongue.h"
#include "enemies/enemy_poopslug.h"
#include "enemies/health_bar.h"
#include "enemies/kinds/enemy_breeding_nest.h"
#include "enemies/kinds/enemy_buttbat.h"
#include "enemies/kinds/enemy_buttcher.h"
#include "enemies/kinds/enemy_buttcrawler.h"
#include "enemies/kinds/enemy_buttling.h"
#include "enemies/kinds/enemy_buttorc.h"
#include "enemies/kinds/enemy_buttrat.h"
#include "enemies/kinds/enemy_crapper.h"
#include "enemies/kinds/enemy_eggmaster.h"
#include "enemies/kinds/enemy_fatorc.h"
#include "enemies/kinds/enemy_knucklepoop.h"
#include "enemies/kinds/enemy_poopghost.h"
#include "enemies/kinds/enemy_psychopoop.h"
#include "enemies/kinds/enemy_samron.h"
#include "enemies/kinds/enemy_skelbutt.h"
#include "enemies/kinds/enemy_tapeworm.h"
#include "enemies/modificators_manager.h"
#include "engine/scene/component_type.h"

namespace grubbin {

void RegisterEnemyComponents(ComponentRegistry& registry) {
  // Shared bases are entered beside the kinds built on them, since naming a base does not name the
  // classes derived from it.
  registry.Add<Enemy, PatrollingEnemy, SlammingEnemy, TimedAttackEnemy, SpittingEnemy>();
  registry
      .Add<Enemy_BarrelMonster, Enemy_BreedingNest, Enemy_Buttbat, Enemy_Buttcher, Enemy_Buttcrawler, Enemy_Buttling,
           Enemy_Buttorc, Enemy_Buttrat, Enemy_Crapper, Enemy_Eggmaster, Enemy_Fatorc, Enemy_Knucklepoop,
           Enemy_Poopghost, Enemy_Poopslug, Enemy_Psychopoop, Enemy_Samron, Enemy_Skelbutt, Enemy_Tapeworm>();
  registry.Add<Enemy_ButtcrawlerBoss, Enemy_BossCyclop, BossScenery, Enemy_BuddalfBossHead, Enemy_BuddalfBossIntestine,
               Enemy_BuddalfBossLeg, BossPart, Enemy_BuddalfBossEar, Enemy_BuddalfBossEye, Enemy_ButtdalfBossTongue>();
  // Bullets with an empty class body, such as Bullet_Fire, still need an entry, because they are
  // types distinct from PointedBullet.
  registry.Add<Bullet, PointedBullet, Bullet_Bone, Bullet_Default, Bullet_Earwax, Bullet_Fire, Bullet_Hat,
               Bullet_SpiderWeb, Bullet_Spike, Bullet_Spit, Bullet_Vomitball>();
  // ModificatorBurning derives from ModificatorPoisoned, yet both are listed, for the same reason
  // as the bullets. A new effect class has to be added here by name too.
  registry.Add<ModificatorsManager, Modificator, ModificatorBurning, ModificatorPoisoned, ModificatorPower,
               ModificatorSlow, ModificatorStunned, ModificatorTapeworm>();
  registry.Add<HealthBar, BossHealthBar>();
}

}  // namespace grubbin

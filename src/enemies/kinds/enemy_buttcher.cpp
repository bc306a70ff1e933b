/*
 * Puts a conversation before the fight. AwareOfTarget starts it, and the common handlers take over
 * once talkedWithMe is set.
 */
#include "enemies/kinds/enemy_buttcher.h"

#include "engine/resources/fields.h"
#include "hero/player.h"
#include "story/conversation_object.h"
#include "world/world.h"

namespace grubbin {

void Enemy_Buttcher::Describe(Fields& fields) {
  PatrollingEnemy::Describe(fields);
  fields("onAppearText", onAppearText);
}

void Enemy_Buttcher::AwareOfTarget_Enter() {
  if (talkedWithMe) {
    Enemy::AwareOfTarget_Enter();
  } else {
    Start(TalkWithMe());
  }
}

void Enemy_Buttcher::AwareOfTarget_Update() {
  if (talkedWithMe) Enemy::AwareOfTarget_Update();
}

void Enemy_Buttcher::Attack_Enter() {
  if (TakeDecisionAboutAttack(false)) PatrollingEnemy::Attack_Enter();
}

Sequence Enemy_Buttcher::TalkWithMe() {
  Player::Instance()->PlayerStopMove(true);
  StopFigure(false);
  PlayLooped("idle");
  World::Instance()->StartConversation(onAppearText, this, {.talkAnimation = "talk", .idleAnimation = "idle"});
  co_await ConversationObject::WaitForConversation();
  // This lets AwareOfTarget_Update count down; set before the wait, it would start the chase in
  // the middle of the talk.
  talkedWithMe = true;
}

}  // namespace grubbin

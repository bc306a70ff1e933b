#pragma once

#include <vector>

#include "enemies/bullet.h"
#include "engine/render/sprite.h"

namespace grubbin {

/// Its art points right. It keeps facing its way, and grows out of its shooter.
class Bullet_Default : public Bullet {
 protected:
  void OnStartWith(const Node& target) override;
  void OnStartWith(Vec2) override { FaceDirection(); }
  void OnUpdateFrame() override;

 private:
  void FaceDirection();

  float growth_ = 0;
};

/// Its art points left, and is turned once, when it starts.
class PointedBullet : public Bullet {
 protected:
  void OnStartWith(const Node& target) override { TurnTailTo(target.Position() - GetPosition()); }
  void OnStartWith(Vec2 startDirection) override { TurnTailTo(startDirection); }
};

class Bullet_Earwax : public PointedBullet {};
class Bullet_Fire : public PointedBullet {};
class Bullet_SpiderWeb : public PointedBullet {};
class Bullet_Spike : public PointedBullet {};
class Bullet_Vomitball : public Bullet {};

/// Flies through the spitters' own kin and what they live among.
class Bullet_Spit : public PointedBullet {
 protected:
  bool CanHitThis(TileObject& find) override;
};

class Bullet_Bone : public Bullet {
 public:
  void Describe(Fields& fields) override;

  /// In degrees a second.
  float rotationSpeed = 90;
  float rotationZ = 0;

 protected:
  void OnUpdateFrame() override;
};

/// A flip-book, which flies over everything until it is near its target.
class Bullet_Hat : public Bullet {
 public:
  void Describe(Fields& fields) override;

  std::vector<Sprite> sprites;
  float fpsTimer = 8;

 protected:
  void OnUpdateFrame() override;

 private:
  float age_ = 0;
};

}  // namespace grubbin

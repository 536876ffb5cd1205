#include "still_life.h"

#include "shapes.h"

namespace nt::scene {
namespace {

constexpr float kFloor = -6.2f;

TStillLifeObject Object(std::string name, int32_t id, int32_t material, TMeshBuilder mesh, float turn,
                        const TVec3f& position) {
  TStillLifeObject o;
  o.name = std::move(name);
  o.id = id;
  o.material = material;
  mesh.Turn(turn, {0, 0, 1});
  mesh.Move(position);
  o.mesh = std::move(mesh);
  o.position = position;
  o.turn = turn;
  return o;
}

}  // namespace

std::vector<TStillLifeObject> MakeStillLife() {
  std::vector<TStillLifeObject> objects;

  // The television: a rounded cabinet, its bulging screen a little off centre.
  const TVec3f cabinetHalf{5.6f, 4.0f, 4.3f};
  const TVec3f tvAt{-1.2f, -5.0f, kFloor + cabinetHalf.z};
  const float tvTurn = 14;
  // The screen sits a little left of and above the middle; behind it the
  // cabinet is open, so the picture shows against the dark inside.
  const TVec3f screenAt{-0.5f, -cabinetHalf.y - 0.03f, 0.35f};
  const TOpening tube{screenAt.x - 3.7f, screenAt.x + 3.7f, screenAt.z - 2.6f, screenAt.z + 2.6f};
  TMeshBuilder cabinet = ChamferBox(cabinetHalf, 0.7f, 2, tube);
  for (const float z : {1.6f, -0.2f}) {  // two knobs right of the screen
    TMeshBuilder knob = Knob(0.42f, 0.3f);
    knob.Move({4.4f, -cabinetHalf.y, z});
    cabinet.Append(knob);
  }
  TStillLifeObject box = Object("ChamferBox01", 1, 0, std::move(cabinet), tvTurn, tvAt);
  box.chunkShift = {0, 0, 0.5f};
  objects.push_back(std::move(box));

  // The picture spans the middle 60 % of the screen image across, 44 % up.
  TMeshBuilder glass = CurvedScreen(4.2f, 3.1f, 0.5f, {0.75f, 0.49f}, -tvTurn);
  glass.Move(screenAt);
  TStillLifeObject screen = Object("Sk\xE4rm01", 2, 1, std::move(glass), tvTurn, tvAt);
  screen.parentId = 1;
  screen.chunkTurn = -30;
  objects.push_back(std::move(screen));

  const float tankRadius = 2.3f, tankHeight = 8.5f, dome = 1.2f;
  TStillLifeObject tank = Object("OilTank01", 3, 2, OilTank(tankRadius, tankHeight, dome), 20,
                                 {8.0f, -3.0f, kFloor + dome + tankHeight / 2});
  tank.placement = TPlacement::MovingTurning;
  objects.push_back(std::move(tank));

  objects.push_back(Object("Speaker1", 4, 3, Loudspeaker(), 24, {-9.9f, -7.5f, kFloor + 3.9f}));

  const float ballRadius = 2.2f;
  TStillLifeObject ball = Object("Sphere01", 5, 4, Sphere(ballRadius, 22, 14), 0,
                                 {-2.6f, -4.2f, kFloor + 2 * cabinetHalf.z + ballRadius});
  ball.placement = TPlacement::Moving;
  ball.chunkShift = {0.3f, 0, 0};
  objects.push_back(std::move(ball));
  return objects;
}

}  // namespace nt::scene

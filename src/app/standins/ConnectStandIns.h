#pragma once

namespace brivolt {

class World;
struct StandIns;

/// Makes the stand-ins the world's outside services, and shows those that a player would see above the game.
/// They must outlive the world.
void ConnectStandIns(World& world, StandIns& standIns);

}  // namespace brivolt

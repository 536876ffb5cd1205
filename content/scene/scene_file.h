// Writes the still life as "tv.z3u", and checks what the demo will read back.
#pragma once

#include <string>
#include <vector>

#include "still_life.h"

namespace nt::scene {

void WriteScene(const std::string& path, const std::vector<TStillLifeObject>& objects);
// Loads every object back as the closing scene does and compares it with the
// design; throws on the first vertex that ends up elsewhere.
void CheckScene(const std::string& path, const std::vector<TStillLifeObject>& objects);

}  // namespace nt::scene

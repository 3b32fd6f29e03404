#pragma once

#include <string>
#include <vector>

class Lina_Fizyka;
class Lina_Widok;
class Przeszkoda_Fizyka;
class Przeszkoda_Widok;

// Test-only owners of the ropes whose real owners come later, both halves,
// registered in both registries under package "testy":
//   Lancuchowy  a chain from its hook point 0 to the partner's hook point 0;
//   Zwisajacy   the dangling rope, made as the free balloon makes it;
//   Podwojny    two sagging ropes, 0 to 0 and 1 to 1, as a parachute has;
//   Ciezarek    a 20 x 20 dynamic box with two hook points, (-5, -10) and
//               (5, -10), destructible at 1000.
// The three owners are 20 x 20 dynamic boxes of kind "przeszkoda-dynamiczna"
// with one hook point (0, 10) (Podwojny: (-8, 10) and (8, 10)), and hover:
// each frame they are lifted by exactly the weight of themselves, their ropes
// and their partner.
namespace liny {
inline const std::string PAKIET = "com.zembrikon.elementy.testy::";
inline const std::string LANCUCHOWY = PAKIET + "Lancuchowy";
inline const std::string ZWISAJACY = PAKIET + "Zwisajacy";
inline const std::string PODWOJNY = PAKIET + "Podwojny";
inline const std::string CIEZAREK = PAKIET + "Ciezarek";

void zarejestruj();

// The ropes an element owns, on either half (none for other kinds): the
// tied balloons, the carriers and the owners above.
std::vector<Lina_Fizyka*> liny(Przeszkoda_Fizyka& element);
std::vector<Lina_Widok*> liny(Przeszkoda_Widok& element);
}  // namespace liny

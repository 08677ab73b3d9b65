#pragma once

#include <string>

namespace Person {

// A couple the legacy round asset tracked as the author placed members: the couple id and its
// two member templates (by name; member2 is empty while the couple waits for its partner).
struct MyCouple {
  int id = 0;
  std::string member1;
  std::string member2;

  friend bool operator==(const MyCouple&, const MyCouple&) = default;
};

}  // namespace Person

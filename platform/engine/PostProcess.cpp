/*
 * Multiplies two colour mixers, rows of `a` by columns of `b`, so swapping the arguments generally
 * changes the result.
 */
#include "platform/engine/PostProcess.h"

namespace engine {

ColorMatrix Compose(const ColorMatrix& a, const ColorMatrix& b) noexcept {
  ColorMatrix out{};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      float sum = 0;
      for (int k = 0; k < 3; ++k) sum += a[row][k] * b[k][column];
      out[row][column] = sum;
    }
  return out;
}

}  // namespace engine

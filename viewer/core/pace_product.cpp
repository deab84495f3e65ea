#include "pace_product.h"

#include <cfenv>
#include <cmath>

namespace zuk {

CheckedSingle checkFloatingPoint(const std::function<float()>& compute) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const float value = compute();
  const bool faulted = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) != 0;
  return {value, faulted};
}

CheckedSingle paceProduct(float x, float y) {
  // x and y carry 24 significant bits and 30 carries four, so the product in
  // double precision is exact and the conversion rounds it only once. The
  // volatile keeps the compiler from folding or moving the arithmetic outside
  // the window in which the flags are watched.
  volatile double scale = 30.0;
  const CheckedSingle product = checkFloatingPoint([&] { return static_cast<float>(double{x} * scale * double{y}); });
  return {product.value, product.faulted || !std::isfinite(product.value)};
}

}  // namespace zuk

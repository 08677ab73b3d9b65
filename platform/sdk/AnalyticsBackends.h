#pragma once

#include "platform/sdk/GameAnalytics.h"
#include "platform/sdk/ProductAnalytics.h"

namespace sdk {

// The back ends the game reports to, set by the composition root (tests set their own).
class AnalyticsBackends {
 public:
  [[nodiscard]] static IProductAnalytics* Product() noexcept;
  [[nodiscard]] static IGameAnalytics* Game() noexcept;
  static void Set(IProductAnalytics* product, IGameAnalytics* game) noexcept;
};

class ScopedAnalyticsBackends {
 public:
  ScopedAnalyticsBackends(IProductAnalytics& product, IGameAnalytics& game) noexcept
      : _product(AnalyticsBackends::Product()), _game(AnalyticsBackends::Game()) {
    AnalyticsBackends::Set(&product, &game);
  }
  ~ScopedAnalyticsBackends() { AnalyticsBackends::Set(_product, _game); }
  ScopedAnalyticsBackends(const ScopedAnalyticsBackends&) = delete;
  ScopedAnalyticsBackends& operator=(const ScopedAnalyticsBackends&) = delete;

 private:
  IProductAnalytics* _product;
  IGameAnalytics* _game;
};

}  // namespace sdk

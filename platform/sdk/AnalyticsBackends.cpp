/*
 * Keeps two process-wide back-end pointers, null until Set stores them. Set takes no ownership, so
 * both objects must outlive their use here.
 */
#include "platform/sdk/AnalyticsBackends.h"

namespace sdk {
namespace {

IProductAnalytics* g_product = nullptr;
IGameAnalytics* g_game = nullptr;

}  // namespace

IProductAnalytics* AnalyticsBackends::Product() noexcept { return g_product; }
IGameAnalytics* AnalyticsBackends::Game() noexcept { return g_game; }
void AnalyticsBackends::Set(IProductAnalytics* product, IGameAnalytics* game) noexcept {
  g_product = product;
  g_game = game;
}

}  // namespace sdk

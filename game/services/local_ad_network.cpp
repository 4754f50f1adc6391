/*
 * Loads are settled by random draws at the moment of the call and answered later through the
 * engine's scheduler, with an error text or with a new LocalAd. Its show() then either fails or
 * opens a FullScreenAd, whose callbacks come back as the ad's own events. The network and its ads
 * hold one Shared block, so a draw or a config change made through one is seen by the others.
 * Callbacks into an ad go through weak pointers, so an ad its holder has let go falls silent.
 */
#include "game/services/local_ad_network.h"

#include <iterator>
#include <utility>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "game/services/full_screen_ad.h"

namespace {

using Shared = LocalAdNetwork::Shared;

// Without a running app the clock stands at 0, so an ad with a positive lifetime does not age.
double now() { return engine::App::exists() ? engine::App::current().gameTime() : 0.0; }

// One filled ad: fresh until its lifetime ends, shown at most once.
class LocalAd : public LoadedAd, public std::enable_shared_from_this<LocalAd> {
 public:
  LocalAd(AdKind kind, std::shared_ptr<Shared> shared)
      : kind_(kind), shared_(std::move(shared)), expiresAt_(now() + shared_->config.network.adLifetime) {}

  AdKind kind() const override { return kind_; }
  // The end is exclusive: an ad filled at 10 with a lifetime of 60 can show at 69.9 but not at 70.
  bool canShow() const override { return !destroyed_ && !shown_ && now() < expiresAt_; }
  void destroy() override { destroyed_ = true; }

  void show(std::function<void()> onReward) override {
    const AdNetworkSettings& settings = shared_->config.network;
    if (!canShow()) {
      failLater("the ad is not ready");
      return;
    }
    // Drawn before shown_ is set, so an ad refused here can be shown again while it is fresh.
    if (shared_->random.value() < settings.showFailure) {
      failLater("the ad could not be shown");
      return;
    }
    shown_ = true;
    const auto pictures = std::size(LocalAdNetwork::HOUSE_ADS);
    const int picture = shared_->random.range(0, static_cast<int>(pictures));
    std::weak_ptr<LocalAd> self = weak_from_this();
    // Takes a pointer to the member, not the handler itself, so the handler is looked up when the
    // event happens and one set after show() still counts.
    auto raiser = [self](std::function<void()> Events::*event) {
      return [self, event] {
        if (auto ad = self.lock()) ad->raise(ad->events.*event);
      };
    };
    FullScreenAd::Play play;
    play.kind = kind_;
    play.seconds = kind_ == AdKind::Rewarded ? settings.rewardedLength : settings.interstitialCloseDelay;
    play.picture = LocalAdNetwork::HOUSE_ADS[picture];
    // The reward is the caller's callback and does not pass through raise(), so it makes the
    // destroyed_ check itself.
    play.onReward = [self, onReward = std::move(onReward)] {
      if (auto ad = self.lock(); ad && !ad->destroyed_ && onReward) onReward();
    };
    play.onClicked = raiser(&Events::clicked);
    play.onClosed = raiser(&Events::closed);
    // shown_ is already true here, so unlike the failure drawn above this one uses the ad up.
    if (!FullScreenAd::open(std::move(play))) {
      failLater("the ad has nothing to be shown in");
      return;
    }
    raise(events.opened);
    raise(events.impression);
    raise(events.paid);
  }

 private:
  using Events = LoadedAd::Events;

  // Copied first: a handler may change the ad's events or let the ad go.
  void raise(std::function<void()> handler) {
    if (!destroyed_ && handler) handler();
  }
  // A failed show is answered on the next frame, as a network answers.
  void failLater(std::string message) {
    std::weak_ptr<LocalAd> self = weak_from_this();
    engine::Scheduler::global().after(shared_->owner.get(), 0, [self, message] {
      auto ad = self.lock();
      if (!ad || ad->destroyed_) return;
      // The locked pointer keeps the ad alive through the call, and the copy keeps the handler
      // whole if it replaces the event.
      std::function<void(const std::string&)> handler = ad->events.failedToShow;
      if (handler) handler(message);
    });
  }

  AdKind kind_;
  std::shared_ptr<Shared> shared_;
  double expiresAt_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(AdsConfig config, engine::Node* owner, uint64_t seed)
    : shared_(std::make_shared<Shared>(Shared{std::move(config), engine::Random(seed), engine::NodeRef(owner)})) {}

const AdNetworkSettings& LocalAdNetwork::settings() const { return shared_->config.network; }

void LocalAdNetwork::setFill(const std::string& unitId, float rate) {
  // No rate is stored for an unknown id. Loads already waiting keep the answer drawn for them.
  if (shared_->config.knows(unitId)) shared_->config.network.fill[unitId] = rate;
}

void LocalAdNetwork::initialise(std::function<void()> done) {
  engine::Scheduler::global().after(shared_->owner.get(), settings().initLatency, [done = std::move(done)] {
    if (done) done();
  });
}

void LocalAdNetwork::load(AdKind kind, const std::string& unitId, LoadDone done) {
  const AdNetworkSettings& n = settings();
  const float wait = shared_->random.range(n.loadLatencyMin, n.loadLatencyMax);
  // Drawn now, so the answers follow the order of the loads whatever their waits.
  const bool known = shared_->config.knows(unitId);
  // At a rate of 0.5 a draw of 0.3 fills and one of 0.5 does not. An unknown id skips this draw,
  // so it moves the random stream on by less than a known one.
  const bool fills = known && shared_->random.value() < n.fillOf(unitId);
  // The task holds the shared block and not the network, so it can run after the network is gone.
  // The ad is made when the wait ends, so its lifetime counts from the answer, not from the
  // request.
  engine::Scheduler::global().after(
      shared_->owner.get(), wait, [shared = shared_, kind, unitId, known, fills, done = std::move(done)] {
        if (!done) return;
        if (!known)
          done(nullptr, "unknown ad unit \"" + unitId + "\"");
        else if (!fills)
          done(nullptr, "no fill");
        else
          done(std::make_shared<LocalAd>(kind, shared), "");
      });
}

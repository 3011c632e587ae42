/*
 * Plays interstitials and rewarded videos on a single card, one after another. A show joins the
 * queue m_shows, whose front is on the card; closing the card reports it, removes it and opens the
 * next. Init has to come first, since it makes the card and the banner strip. Loading and opening
 * are reported through the main thread's queue, while the reward and the closing are reported
 * straight from the card's callbacks.
 */
#include "platform/ads/IronSource.h"

#include <deque>

#include "engine/core/ActionQueue.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"
#include "platform/ads/AdCard.h"

namespace platform {
namespace {

using namespace engine;

class DesktopIronSource final : public IronSource {
    static constexpr float REWARDED_SECONDS = 3;

    void Init(const std::string& /*appKey*/, const std::vector<AdUnit>& /*adUnits*/) override {
        Object& screen = Template::Get("Ads/Screen").Instantiate();
        screen.MakePersistent();
        m_card = &screen.At<AdCard>("AdCard");
        m_strip = &screen.At("BannerStrip");
        MainThread().Post([this] { rewardedVideo.availabilityChanged.Invoke(true); });
    }

    void LoadInterstitial() override {
        MainThread().Post([this] {
            m_interstitialReady = true;
            interstitial.ready.Invoke();
        });
    }

    bool IsInterstitialReady() const override { return m_interstitialReady; }

    void ShowInterstitial() override {
        // Each show uses up the load before it, so a second show without a new load is answered
        // with showFailed.
        if (std::exchange(m_interstitialReady, false)) {
            Enqueue(AdUnit::Interstitial);
        } else {
            MainThread().Post([this] { interstitial.showFailed.Invoke(); });
        }
    }

    // False until Init has made the card. A video needs no load.
    bool IsRewardedVideoAvailable() const override { return m_card != nullptr; }
    void ShowRewardedVideo() override { Enqueue(AdUnit::RewardedVideo); }

    void LoadBanner(BannerSize /*size*/, int /*position*/) override {
        MainThread().Post([this] { banner.loaded.Invoke(); });
    }

    void DisplayBanner() override { m_strip->SetActive(true); }
    void HideBanner() override { m_strip->SetActive(false); }

    /// There is one card, so an ad that is asked for while it is up waits for its turn.
    void Enqueue(AdUnit ad) {
        m_shows.push_back(ad);
        // Only an ad that finds the queue empty opens the card. A second one makes the size 2 and
        // is opened by OnCardClosed.
        if (m_shows.size() == 1) OpenCard();
    }

    void OpenCard() {
        if (m_shows.front() == AdUnit::Interstitial) {
            m_card->Open([this] { OnCardClosed(); });
            MainThread().Post([this] {
                interstitial.opened.Invoke();
                interstitial.showSucceeded.Invoke();
            });
            return;
        }
        // Runs only when the countdown reaches its end, so a skipped video reports closed without
        // rewarded or ended.
        const auto pay = [this] {
            rewardedVideo.rewarded.Invoke();
            rewardedVideo.ended.Invoke();
        };
        m_card->OpenWithCountdown(REWARDED_SECONDS, pay, [this] { OnCardClosed(); });
        MainThread().Post([this] {
            rewardedVideo.opened.Invoke();
            rewardedVideo.started.Invoke();
        });
    }

    void OnCardClosed() {
        if (m_shows.front() == AdUnit::Interstitial) {
            interstitial.closed.Invoke();
        } else {
            rewardedVideo.closed.Invoke();
            // On a phone the video has a screen of its own, and the game counts on getting the focus back from it.
            Scheduler::SendFocus(true);
        }
        // Removed only after the listeners have run. One that asks for another ad while hearing
        // closed makes the size 2, so Enqueue leaves it to the line below; with the front already
        // gone, the card would be opened twice.
        m_shows.pop_front();
        if (!m_shows.empty()) OpenCard();
    }

    Weak<AdCard> m_card;
    Weak<Object> m_strip;
    bool m_interstitialReady = false;
    /// The first is on the card.
    std::deque<AdUnit> m_shows;
};

}  // namespace

std::unique_ptr<IronSource> IronSource::MakeDesktop() {
    return std::make_unique<DesktopIronSource>();
}

}  // namespace platform

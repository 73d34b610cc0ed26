#include "games/shapes/ParentsCorner.h"
#include "core/app/UserPreferences.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Links.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Application.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/ParentalGatePopup.h"
#include "games/shapes/Popups.h"
#include "games/shapes/Rating.h"

namespace Shapes {

// Asks whether the family likes the app: a yes leads to the store page, a no to writing to the
// maker, behind the parents' gate. Each opening starts on the question.
class RatingPopup : public PopupForm {
 public:
  void ShowView(int index) {
    for (size_t i = 0; i < _views.size(); ++i) {
      if (_views[i]) _views[i]->SetActive(static_cast<int>(i) == index);
    }
  }
  void LikeApp(bool like) {
    auto* statistics = GameBase::IoC::Resolve<StatisticManager>();
    if (like || !statistics) return;
    // FNV-1a of the version, so that a later version can ask again.
    uint32_t hash = 2166136261u;
    for (unsigned char c : VelmoCore::Utils::UserPrefs::UserPreferences::LastAppVersion()) {
      hash = (hash ^ c) * 16777619u;
    }
    statistics->SetValue(StatisticKey::DoNotLike, static_cast<int32_t>(hash));
    statistics->Save();
  }
  // A yes leads to the store page.
  void OpenStorePage() { SettingsPopup::OpenPage(&Config::AndroidStoreUrl); }
  // Through the gate; either answer closes the popup, and a right one opens the letter.
  void ContactUs() {
    if (!_useParentalGate) return Close();
    ParentalGatePopup::Ask({this,
                            [this] {
                              Close();
                              SettingsPopup::WriteToTheMaker();
                            }},
                           {this, [this] { Close(); }});
  }
  void Close() { Hide(); }

 private:
  void OnActivate() override {
    PopupForm::OnActivate();
    _useParentalGate = true;
    ShowView(0);
    if (auto* rating = GameBase::IoC::Resolve<RatingManager>()) rating->WasRatingRequested = true;
    if (_request2Text) {
      _request2Text->SetText(Localization::Format("LikingQuestion", {"Google Play"}));
    }
    if (auto* statistics = GameBase::IoC::Resolve<StatisticManager>()) {
      statistics->IsShowedRate = true;
    }
  }

  std::vector<Ref<SceneObject>> _views;
  Ref<Text> _request2Text;
  bool _useParentalGate = true;

  ENGINE_COMPONENT(RatingPopup, PopupForm, Fields(_views, _request2Text),
                   Operations(ShowView, LikeApp, OpenStorePage, ContactUs, Close));
};

// The terms and the privacy page, to be accepted once. Offline, their links open the copies that
// come with the game.
class AgreementPopup : public PopupForm {
 public:
  void OnAcceptButton() {
    if (auto* statistics = GameBase::IoC::Resolve<StatisticManager>()) {
      statistics->SetValue(StatisticKey::Agreement, 1);
      statistics->Save();
    }
    Hide();
  }
  void OpenTermOfUse() { OpenPage(&Config::TermOfUseUrl, "TermsOfUse"); }
  void OpenPrivacyOfPolicy() { OpenPage(&Config::PrivacyPolicyUrl, "PrivacyPolicy"); }

 private:
  void OpenPage(std::string Config::* page, std::string offlineForm) {
    auto checker = VelmoCore::UtilsLocal::InternetConnection::InternetChecker::Instance();
    if (!checker) return;
    checker->CheckConnection({this, [page, offlineForm](bool online) {
                                auto* config = GameBase::IoC::Resolve<Config>();
                                if (!online) {
                                  Show(offlineForm);
                                } else if (config) {
                                  Links::Open(Config::AddressOf(config->*page));
                                }
                              }});
  }

  ENGINE_COMPONENT(AgreementPopup, PopupForm,
                   Operations(OnAcceptButton, OpenTermOfUse, OpenPrivacyOfPolicy));
};

// Hands a button to the rating manager.
class ReviewRequest : public Component {
 public:
  void RequestReview() {
    if (auto* rating = GameBase::IoC::Resolve<RatingManager>()) rating->RequestReview();
  }

  ENGINE_COMPONENT(ReviewRequest, Component, Operations(RequestReview));
};

// Asks before the app closes.
class ExitPopup : public PopupForm {
 public:
  void Quit() { Application::Quit(); }

  ENGINE_COMPONENT(ExitPopup, PopupForm, Operations(Quit));
};

}  // namespace Shapes

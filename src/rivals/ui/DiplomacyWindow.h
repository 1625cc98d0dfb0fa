// The Diplomacy window Form15 ("Diplomatic Relations"): the leader's portrait,
// the relation with the player, the topics it allows and the gift panel. The
// Government window's Meet opens it by its id and writes its partner line partyLabel_ (Label1).
#pragma once

#include <array>

#include "rivals/Diplomacy.h"
#include "ui/GameDialog.h"

class QLabel;
class QListWidget;
class QScrollBar;
class QFrame;

namespace kv::ui {

class AniButton;

class DiplomacyWindow : public GameDialog {
  Q_OBJECT
 public:
  static constexpr int kTalkWidth = 320;  // 4800 twips
  static constexpr int kGiftWidth = 556;  // 8340 twips
  static constexpr int kHeight = 221;     // 3315 twips

  explicit DiplomacyWindow(Game& g, QWidget* parent = nullptr);

  // Form15.ListTalkTopics: the relation line and the topic list.
  void ListTalkTopics();
  // Form15.EndTalk(1): the window unloads.
  void EndTalk(int mode);
  void DoIt();         // "Do &It"
  void Give();         // "&Give"
  void CancelGift();   // "&Cancel"
  bool Giving() const { return width() == kGiftWidth; }
  const GiftAmounts& Amounts() const { return amounts_; }

  QLabel* partyLabel_ = nullptr;  // Label1
  QLabel* leaderPic_ = nullptr;  // LeaderPic
  QLabel* relationsLabel_ = nullptr;  // Label11
  QLabel* talkAboutLabel_ = nullptr;  // Label2
  QListWidget* topicList_ = nullptr;  // List1
  AniButton* doItButton_ = nullptr;  // SSCommand1: Do It
  AniButton* giveButton_ = nullptr;  // SSCommand2: Give
  AniButton* doneButton_ = nullptr;  // SSCommand3: Done
  AniButton* cancelButton_ = nullptr;  // SSCommand4: Cancel
  QLabel* giveGiftLabel_ = nullptr;  // Label10
  QFrame* giftPanel_ = nullptr;  // GiveGift
  std::array<QLabel*, GiftKinds> amountLabels_{};  // Label4 .. Label9
  // VScroll1 .. VScroll6: from -100 at the top to 0 at the bottom; the bar's
  // amount is its value negated.
  std::array<QScrollBar*, GiftKinds> bars_{};

 private:
  void SetTalking(bool talking);
  void BarChanged(int kind, int value);
  void ResetAmountLabels();

  GiftAmounts amounts_{};
  std::string leaderPicture_;
};

// The diplomacy window over the Government window.
void OpenDiplomacy(Game& g);

}  // namespace kv::ui

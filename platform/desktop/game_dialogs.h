#pragma once
#include <QDialog>

#include <functional>
#include <string>

#include "port/platform.h"

namespace zurik {

// What the player does in a dialog, handed on to the game, which decides when it closes.
struct DialogActions {
  std::function<void(const std::string& text)> ok;  // with the text box's text
  std::function<void()> cancel;                     // Cancel, Escape or the close box
  std::function<void(int index)> select;            // an entry of the list
};

// One of the game's dialogs: its captions, sizes, controls and fonts, modal to the whole
// application, shown without blocking. It never closes itself; the game takes it down.
class GameDialog : public QDialog {
 public:
  GameDialog(QWidget* parent, const DialogView& view, DialogActions actions);
  DialogId Id() const { return id_; }
  // Brings the controls up to date with the game's state of the dialog.
  void Update(const DialogView& view);
  void reject() override;

 private:
  void BuildName(const DialogView& view);
  void BuildFont(const DialogView& view);
  void BuildVersion(const DialogView& view);

  DialogId id_;
  DialogActions actions_;
};

}  // namespace zurik

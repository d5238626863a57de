#pragma once
#include <memory>
#include <string>

#include "kernel/engine.h"

namespace zurik {

// The game put together: the kernel with every subsystem's state, the command and timer tables,
// the menu bar, and the order in which the screens and comforts see each input. The platforms
// create this; everything below takes the kernel's Engine.
class Game : public Engine {
 public:
  explicit Game(Platform& platform);
  ~Game() override;

  bool QueryUnload() override;
  std::string ShownMessage(const std::string& text) const override;
  void Unload() override;

 protected:
  void OnStart(const std::string& scenarioArgument) override;
  void OnMouseDown(int button, int x, int y) override;
  void OnMouseUp(int button, int x, int y) override;
  void OnMouseMove(int button, int x, int y) override;
  void OnMouseWheel(int steps, int x, int y) override;
  void OnKeyDown(int keyCode, bool alt) override;
  void OnKeyUp(int keyCode) override;
  void OnMenuCommand(const std::string& name) override;
  void OnDialogOk(const std::string& text) override;
  void OnDialogCancel() override;
  void OnDialogSelect(int index) override;

 private:
  std::unique_ptr<StoryObserver> follower_;
  std::unique_ptr<StoryObserver> languageFollower_;
  // The control a press landed on, and its button: the release on the same control clicks it.
  Surface* pressed_ = nullptr;
  int pressedButton_ = 0;
};

}  // namespace zurik

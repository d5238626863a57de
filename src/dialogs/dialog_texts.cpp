/*
 * Gives each dialog's words, first as the game has them and then looked up in the shown
 * translation under that dialog's screen. Texts that are empty, because the dialog lacks that
 * part, stay empty and are never looked up.
 */
#include "dialogs/dialog_texts.h"

#include "language/shown_language.h"
#include "translation/screens.h"

namespace zurik {

namespace {

std::string_view ScreenOf(DialogId id) {
  switch (id) {
    case DialogId::Name:
      return screens::kNameDialog;
    case DialogId::Font:
      return screens::kFontDialog;
    case DialogId::Version:
      // Version breaks out to the return after the switch, which also covers any value outside the
      // cases.
      break;
  }
  return screens::kVersionDialog;
}

}  // namespace

DialogTexts OriginalDialogTexts(DialogId id) {
  switch (id) {
    case DialogId::Name:
      return {"名前の変更", "名前：", "Ｏ Ｋ", "ｷｬﾝｾﾙ", "", ""};
    case DialogId::Font:
      return {"★フォントの変更★",
              "正しく表示できるフォントを選んで下さい。",
              "ＯＫ",
              "ｷｬﾝｾﾙ",
              "ﾌﾟﾚﾋﾞｭｰ",
              "サンプル"};
    case DialogId::Version:
      break;
  }
  return {"バージョン情報", "", "Ｏ Ｋ", "", "", ""};
}

DialogTexts ShownDialogTexts(const Engine& e, DialogId id) {
  DialogTexts texts = OriginalDialogTexts(id);
  const std::string_view screen = ScreenOf(id);
  for (std::string* text :
       {&texts.title, &texts.prompt, &texts.ok, &texts.cancel, &texts.frame, &texts.sample})
    if (!text->empty()) *text = ScreenText(e, screen, *text);
  return texts;
}

}  // namespace zurik

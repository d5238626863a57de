#pragma once
#include <string>

namespace zurik::test {

// The game's own messages, as tests expect them in message boxes.
inline const std::string kNoExit = "シナリオ記述エラー\n\nEXIT:がありません";
inline const std::string kBadLabel = "シナリオ記述エラー\n\n無効なラベル名の指定があります";
inline const std::string kQuitQuestion = "終了します。よろしいですか？";

}  // namespace zurik::test

/*
 * Declares the scenario commands of the picture, camera and effect code, each returning a Then
 * that tells the reader how to go on, and the timer handlers that run the transitions, earthquake
 * and snow tick by tick.
 */
#pragma once
#include <string>

#include "script/reader.h"

namespace zurik {

class Engine;

Then CmdSnow(Engine& e, const std::string& argument);
Then CmdJishin(Engine& e, const std::string& argument);
Then CmdSlid(Engine& e, const std::string& argument);
Then CmdZoom(Engine& e, const std::string& argument);
Then CmdCchr(Engine& e, const std::string& argument);
Then CmdGcls(Engine& e, const std::string& argument);
Then CmdGrp(Engine& e, const std::string& argument);
Then CmdChrGcls(Engine& e, const std::string& argument);
Then CmdChr(Engine& e, const std::string& argument);
Then CmdPunch(Engine& e, const std::string& argument);
Then CmdScroll(Engine& e, const std::string& argument);

void tmrGcls_Timer(Engine& e);
// Ends what tmrGcls runs: mGclsMode is idle exactly while the timer stands still.
void EndGclsActivity(Engine& e);
void tmrJishin_Timer(Engine& e);
void tmrSnow_Timer(Engine& e);

}  // namespace zurik

#include "cli/commands.h"

#include "cli/cmd_act.h"
#include "cli/cmd_carry.h"
#include "cli/cmd_check_content.h"
#include "cli/cmd_codec.h"
#include "cli/cmd_fight.h"
#include "cli/cmd_hire_list.h"
#include "cli/cmd_stats.h"

namespace tolvarn::cli {

const std::map<std::string, Command>& AllCommands() {
  static const std::map<std::string, Command> commands = {
      {"act", {kActUsage, RunAct}},
      {"check-content", {kCheckContentUsage, RunCheckContent}},
      {"fight", {kFightUsage, RunFight}},
      {"decode", {kDecodeUsage, RunDecode}},
      {"encode", {kEncodeUsage, RunEncode}},
      {"export", {kExportUsage, RunExport}},
      {"import", {kImportUsage, RunImport}},
      {"hire-list", {kHireListUsage, RunHireList}},
      {"stats", {kStatsUsage, RunStats}},
  };
  return commands;
}

}  // namespace tolvarn::cli

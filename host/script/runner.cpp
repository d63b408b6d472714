/*
 * Reads a script line by line, finds the command named by the first token and runs it with the
 * remaining ones. The first ScriptError or HostError stops the run and decides the status; other
 * exceptions pass to the caller.
 */
#include "script/runner.h"

#include <string>

#include "commands/command.h"
#include "script/lexer.h"
#include "script/script_error.h"
#include "world/host_error.h"

namespace vxhost {

ScriptStatus RunScript(std::istream& script, Session& session, std::ostream& errors) {
    std::string line;
    for (long number = 1; std::getline(script, line); ++number) {
        try {
            const std::vector<Token> tokens = SplitLine(line);
            // Blank and comment lines still advance `number`, so reported numbers match the
            // script's own lines.
            if (tokens.empty()) continue;
            if (tokens.front().kind != Token::Kind::Word) throw ScriptError("a line starts with a command");
            const Command* command = FindCommand(tokens.front().text);
            if (!command) throw ScriptError("unknown command " + tokens.front().text);
            // `args` only views `tokens`, which therefore has to outlive the command's run.
            Arguments args(std::span<const Token>(tokens).subspan(1), session.values());
            command->run(session, args);
            session.EndCommand();
            session.out().flush();
        } catch (const ScriptError& error) {
            // Flushed before the error is written, so earlier output comes first when both streams
            // share a destination.
            session.out().flush();
            errors << "line " << number << ": " << error.what() << '\n';
            return kScriptRejected;
        } catch (const HostError& error) {
            session.out().flush();
            errors << "line " << number << ": host failed: " << error.what() << '\n';
            return kHostFailed;
        }
    }
    return kScriptCompleted;
}

}  // namespace vxhost

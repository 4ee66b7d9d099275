#include "app/man_page.h"

#include <sstream>

namespace app {

namespace {

// Text made safe for roff: backslashes and hyphens escaped, no line starting with a control dot.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// " \fIINT\fR" for an option that takes a value (the kind before CLI11's check), else "".
std::string valueKind(const CLI::Option* option) {
    const std::string kind = option->get_type_name();
    if (kind.empty()) return {};
    return " \\fI" + roff(kind.substr(0, kind.find(':'))) + "\\fR";
}

bool shown(const CLI::Option* option) { return !option->get_group().empty(); }

// One .TP entry per option: its names in bold and, when it takes one, the kind of value.
void writeOptions(std::ostringstream& page, const CLI::App& app) {
    for (const CLI::Option* option : app.get_options(shown)) {
        page << ".TP\n";
        if (option->get_positional()) {
            page << "\\fI" << roff(option->get_name(true)) << "\\fR";
        } else {
            page << "\\fB" << roff(option->get_name(false, true)) << "\\fR";
            if (!option->get_type_name().empty()) page << " \\fI" << roff(option->get_type_name()) << "\\fR";
        }
        page << "\n" << roff(option->get_description()) << "\n";
    }
}

}  // namespace

std::string manPage(const CLI::App& cli, const std::string& version) {
    std::ostringstream page;
    const auto commands = cli.get_subcommands([](const CLI::App*) { return true; });
    page << ".TH FISSION 6 \"\" \"fission " << roff(version) << "\" \"Games\"\n";
    page << ".SH NAME\n" << roff(cli.get_name()) << " \\- " << roff(cli.get_description()) << "\n";
    page << ".SH SYNOPSIS\n";
    for (const CLI::App* command : commands) {
        page << ".B fission\n.B " << roff(command->get_name()) << "\n";
        for (const CLI::Option* option : command->get_options(shown)) {
            if (option->get_positional())
                page << ".I " << roff(option->get_name(true)) << "\n";
            else if (option->get_name(false, true).find("help") == std::string::npos)
                page << ".RB [ \"" << roff(option->get_name()) << valueKind(option) << "\" ]\n";
        }
        page << ".br\n";
    }
    page << ".SH OPTIONS\n";
    writeOptions(page, cli);
    for (const CLI::App* command : commands) {
        page << ".SH \"FISSION " << roff(command->get_name()) << "\"\n" << roff(command->get_description()) << "\n";
        writeOptions(page, *command);
    }
    return page.str();
}

}  // namespace app

// man_page.h: the manual page of `fission`, written from the same CLI11 definitions as --help.
//
// The build runs `fission --man` and installs what it prints as fission(6), so the page lists
// exactly the subcommands, arguments and options the program accepts, with their help texts and
// the kinds of value they take; hidden options stay out of it.
// Depends on: CLI11.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace app {

// The page in roff (man(7) macros), for `version`.
std::string manPage(const CLI::App& cli, const std::string& version);

}  // namespace app

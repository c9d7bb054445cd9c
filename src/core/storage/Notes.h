// Notes the core writes on the standard error where no dialog is shown (a station file ignored at start,
// a folder without locks). Each starts with the name of the program that writes it, so that the operator
// knows which program speaks.
#pragma once

#include <string_view>

namespace oribel {

// The program named at the start of the notes: "oribel" unless set. `name` must outlive the program (a
// literal); set it before any thread starts.
void setNotesProgram(std::string_view name);

// Writes "<program> : <text>" as a line on the standard error.
void writeNote(std::string_view text);

} // namespace oribel

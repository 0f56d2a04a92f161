// The Skat table's texts by string number, shared by its drawing files.
#pragma once

// The entry of the program's string table (empty when there is none).
void LoadSkatText(char* text, int id);
// The entry written at the pen.
void WriteSkatText(int id);

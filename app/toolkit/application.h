// The beginning and the end of the program.
#pragma once

namespace toolkit {

// Call once, after the QApplication is made and before the first Form.
void setUp();

// Closes every window and ends the event loop with status 0.
void end();

} // namespace toolkit

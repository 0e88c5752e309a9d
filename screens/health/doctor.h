#pragma once

// "Консультация у врача": the doctor's verdict screen.
void consult_doctor();

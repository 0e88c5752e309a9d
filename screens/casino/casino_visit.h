#pragma once

// "Казино": a visit with its own chips; the cash comes back through the main screen's cash field.
void casino_visit();

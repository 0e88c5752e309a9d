#include "screens/health/doctor.h"

void consult_doctor() {}
void emergency_hospital() {}

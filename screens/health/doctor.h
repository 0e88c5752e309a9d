#pragma once

// The doctor's two buttons: the consultation screen and the emergency hospital.
void consult_doctor();
void emergency_hospital();

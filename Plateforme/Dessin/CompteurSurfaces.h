#pragma once
// How many bitmaps (each one drawing surface) the process holds now: what the developer
// inspector shows where the platform counts its drawing objects.

int NombreSurfacesDessin();

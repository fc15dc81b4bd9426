#pragma once
// New GUIDs as text, for identifiers written into settings and messages.

#include <string>

class TVnFactoryGUID
{
public:
  // A new random GUID in its braced text form.
  static std::string CreateGUID();
};

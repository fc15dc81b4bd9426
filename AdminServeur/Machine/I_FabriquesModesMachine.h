#pragma once
// The factories of the modes that the machine subsystem brings to the program's mode chooser:
// the subsystem registers them in the extension registry at start-up, and the chooser finds them
// there (a mode without its factory says it is not available).

#include "CommunProduits/Parametres/ApplicationVarne.h"
#include "CommunProduits/Parametres/InformationApplication.h"

// Each factory returns an object that the caller owns.
struct IFabriqueApplicationPourMaJ : IInterface
{
  VN_IID(IFabriqueApplicationPourMaJ, "{6B0F3E2A-8C51-4D7E-9A3B-2F61C4D8E905}");
  // The update mode, for the identity and the genre of the application it updates.
  virtual TApplicationVarne* CreerApplicationPourMaJ(const IPtr<IInformationApplication>& AInformation,
                                                     TypeGenreApplicationVarne AGenre) = 0;
};

struct IFabriqueApplicationInstallation : IInterface
{
  VN_IID(IFabriqueApplicationInstallation, "{D4A7C91E-5B2F-4E08-B6D3-7A19E0F4C266}");
  // The console's installation step (install or uninstall, from the command line).
  virtual TApplicationVarne* CreerApplicationInstallation(const IPtr<IInformationApplication>& AInformation) = 0;
};

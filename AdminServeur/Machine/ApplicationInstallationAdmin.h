#pragma once
// The console's installation step ("install" / "uninstall" on the command line): the common
// steps of TApplicationInstallation, and, for a standard installation, the console's own
// preparation: its remote-servers list made active.
//
//   TObjetPossede<TApplicationVarne> LMode(Creer<TApplicationInstallationAdmin>(LIdentite));
//   LMode->Execute();   // CodeSortieApplication(): 0, 64 or 70

#include "AdminServeur/Machine/ApplicationInstallation.h"

// The console's step of the installation: a standard installation makes the remote-servers list
// of the executable's settings active (and saves it); the others change nothing.
void CrochetInstallationAdmin(TypeGenreInstallation AGenre, const IPtr<IInformationApplication>& AInformation,
                              const IPtr<IDossierSpecial>& ADossierSpecial);

class TApplicationInstallationAdmin : public TApplicationInstallation
{
  VN_CLASSE(TApplicationInstallationAdmin, TApplicationInstallation)
public:
  using TApplicationInstallation::TApplicationInstallation;

protected:
  void ApresInstallation(const IPtr<IDossierSpecial>& ADossierSpecial, const IPtr<IInformationApplication>& AInformation,
                         TypeGenreInstallation AGenre) override;
};

// The mode chooser's factory of the installation step, in the extension registry while the module runs.
void DeclarerApplicationInstallationAdmin();
void RetirerApplicationInstallationAdmin();

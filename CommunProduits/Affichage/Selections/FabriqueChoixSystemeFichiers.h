#pragma once
// The chooser factory that a managed server asks for its file and folder choosers: the choosers
// of this machine for a local server, those of the server's disks otherwise, over the file
// system service that the server's peer offers. Installed in the extension registry by
// InscrireFabriqueChoixSystemeFichiers once the chooser windows are there.

#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TFabriqueChoixSystemeFichiers : public TObjetInterfacable, public IFabriqueChoixSystemeFichiers
{
  VN_CLASSE(TFabriqueChoixSystemeFichiers, TObjetInterfacable, IFabriqueChoixSystemeFichiers)
public:
  // APair: the server's peer (IInterlocuteur) or its file system service itself. Nil for a
  // remote server whose peer offers no file system service.
  IPtr<IGUIChoixFichier> CreerChoixFichier(bool ALocal, const IPtr<IInterface>& APair, const IPtr<IAttente>& AAttente,
                                           TOpenOptions AOptions) override;
  // The local folder chooser moves the process's current folder unless ofNoChangeDir.
  IPtr<IGUIChoixRepertoire> CreerChoixRepertoire(bool ALocal, const IPtr<IInterface>& APair, const IPtr<IAttente>& AAttente,
                                                 TOpenOptions AOptions) override;
};

void InscrireFabriqueChoixSystemeFichiers();
void DesinscrireFabriqueChoixSystemeFichiers();

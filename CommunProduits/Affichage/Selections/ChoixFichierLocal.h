#pragma once
// The file and folder choosers of this machine: the choice goes through the dialogs of
// TVnDialogueFichiers, the tests, reads and writes through the local file system.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

// The universal form of a path of this machine: below the mount point of a CIFS or NFS share
// (AContenuTableMontages, as /proc/mounts reads), "\\server\share\rest" with backslashes; any
// other path unchanged. The deepest mount holding the path wins.
std::string CheminUniverselLocal(const std::string& AChemin, const std::string& AContenuTableMontages);
// The same with this machine's mount table.
std::string CheminUniverselLocal(const std::string& AChemin);

class TGUIChoixFichierLocal : public TObjetInterfacable, public IGUIChoixFichier
{
  VN_CLASSE(TGUIChoixFichierLocal, TObjetInterfacable, IGUIChoixFichier)
public:
  // AOptions: the open options of ChoisirFichier.
  explicit TGUIChoixFichierLocal(TOpenOptions AOptions) : FOptions(AOptions) {}

  // The system dialog lists hidden files by its own rule: AFichiersCaches is not used.
  bool ChoisirFichier(std::string& ANomFichier, bool AUnc, const std::string& ATitre, const std::string& ALibelleBouton,
                      const std::string& ARepertoireInitial, const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres,
                      bool AFichiersCaches) override;
  bool ChoisirFichierPourEnregistrer(std::string& ANomFichier, bool AUnc, const std::string& ATitre, const std::string& ALibelleBouton,
                                     const std::string& ARepertoireInitial, const std::string& AExtensionDefaut,
                                     const TypeDefinitionsFiltre& AFiltres) override;

  // Without AEcriture: the file exists. With it: an existing file that may not be written to
  // fails; otherwise its folder must take a new file.
  bool TesterAcces(const std::string& AChemin, bool AEcriture) override;
  // The whole file; false (and no bytes) for an empty path or on any error.
  bool LireContenu(const std::string& AChemin, std::vector<uint8_t>& AContenu) override;
  // Replaces the file by the bytes, making its folder when missing; false on any error.
  bool EcrireContenu(const std::string& AChemin, const std::vector<uint8_t>& AContenu) override;

private:
  TOpenOptions FOptions;
};

class TGUIChoixRepertoireLocal : public TObjetInterfacable, public IGUIChoixRepertoire
{
  VN_CLASSE(TGUIChoixRepertoireLocal, TObjetInterfacable, IGUIChoixRepertoire)
public:
  // AChangerDossierCourant: the chosen folder also becomes the process's current folder.
  explicit TGUIChoixRepertoireLocal(bool AChangerDossierCourant) : FChangerDossierCourant(AChangerDossierCourant) {}

  bool ChoisirRepertoire(std::string& ARepertoire, bool AUnc, const std::string& ATitre, const std::string& ALibelleBouton) override;

  // The folder exists and, with AEcriture, takes a new file.
  bool TesterAcces(const std::string& AChemin, bool AEcriture) override;
  // Opens the folder of the path in the desktop's file manager.
  void OuvrirExplorateur(const std::string& AChemin) override;

private:
  bool FChangerDossierCourant;
};

#pragma once
// The product's database files: ".bvn" bases, their backups and archives, and the annex files
// that travel in its archives.

#include "AdminServeur/Serveurs/I_FournisseurInfosFichier.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(GestionServeurAdministreServeurBrevane_RS_Bases, "Bases");

inline constexpr const char* ExtensionBaseServeurBrevane = ".bvn";

class TFournisseurInfosFichierServeurBrevane : public TObjetInterfacable, public IFournisseurInfosFichier
{
  VN_CLASSE(TFournisseurInfosFichierServeurBrevane, TObjetInterfacable, IFournisseurInfosFichier)
public:
  std::string GetExtension() override { return ExtensionBaseServeurBrevane; }
  // The four kinds of file a base can be opened from; nothing for the other chooser.
  TypeDefinitionsFiltre GetDefinitionsFiltre(bool AParametre) override;
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchives() override;
  TypeFichiersAnnexesArchives GetFichiersAnnexesArchivesLocales() override;
};

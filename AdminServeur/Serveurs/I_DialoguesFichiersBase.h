#pragma once
// The dialogs that the database-file adapters of a managed server open and that later subsystems
// draw: the time grid of a new base and the save dialog of an archive with its annex files. Each
// is registered in the extension registry by its subsystem; without one, the adapter goes on as
// the dialog's absence says (no grid: no new base; no archive dialog: no archive). The trace
// window comes through IFabriqueAfficheursTrace of the serialisation layer.
//
//   IPtr<IParametrageGrilleNouvelleBase> LGrille = TSingletonDictionnaireExtensions::Get<IParametrageGrilleNouvelleBase>(true);
//   if (LGrille && LGrille->ParametrerGrilleNouvelleBase(LParametres)) ...

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Fondation/Type_CritereMeilleurePlace.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/Interface.h"

// "Paramètrage de la grille horaire": edits AParametres in place; true when confirmed.
struct IParametrageGrilleNouvelleBase : IInterface
{
  VN_IID(IParametrageGrilleNouvelleBase, "{6E1A3C95-2B7D-4F08-A4C6-9D35E0B81F27}");
  [[nodiscard]] virtual bool ParametrerGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres) = 0;
};

// The save dialog of backup parameters: a proposed name in, the chosen one out, and the annex
// files ticked; false when cancelled.
struct IChoixFichierParametresSauvegarde : IInterface
{
  VN_IID(IChoixFichierParametresSauvegarde, "{C49D07B3-6A2E-4B51-8F93-1D7E2A65C0B8}");
  [[nodiscard]] virtual bool ChoisirFichierParametresSauvegarde(std::string& ANomFichier, int32_t AAideContextuelle,
                                                                TypeFichiersAnnexesArchives& AFichiersAnnexes,
                                                                const TypeDefinitionsFiltre& AFiltres, const std::string& AExtensionDefaut,
                                                                const std::string& ATitre, TOpenOptions AOptions) = 0;
};

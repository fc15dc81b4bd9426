#pragma once
// The remote explorer frame as the chooser dialog hosts it, and the factory that makes it for the
// dialog. The frame writes server paths with backslashes; a service whose paths use another
// separator (this machine's, "/") is seen by the frame through a relay that swaps the two, so
// the service and the dialog's callers keep their own paths.
//
//   InscrireFabriqueExplorateurADistance();   // with the chooser dialogs, at start-up
//   ...
//   IPtr<IExplorateurADistance> LExplorateur = Get<IFabriqueExplorateurADistance>()->CreerExplorateur(LFiche);
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Selections/FicheChoixADistance.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

class TFrameExplorateurADistance;

// Told by a file system service whose paths do not separate folders with a backslash.
struct ISeparateurCheminsSystemeFichiers : IInterface
{
  VN_IID(ISeparateurCheminsSystemeFichiers, "{5C2E9A71-0B4D-4F3E-8A16-D93B7E2C40F8}");
  virtual char SeparateurChemins() = 0;
};

// The service's separator: a backslash unless it tells another.
char SeparateurCheminsService(const IPtr<IServiceSystemeFichiersADistance>& AService);
// A path of the service written as the frame writes it, and back.
std::string CheminPourExplorateur(const std::string& AChemin, char ASeparateurService);
std::string CheminPourService(const std::string& AChemin, char ASeparateurService);
// The service as the frame sees it: itself when it uses backslashes, else a relay that swaps the
// separators of every path sent and received.
IPtr<IServiceSystemeFichiersADistance> ServicePourExplorateur(const IPtr<IServiceSystemeFichiersADistance>& AService);

class TExplorateurADistanceFrame : public TObjetInterfacable, public IExplorateurADistance
{
  VN_CLASSE(TExplorateurADistanceFrame, TObjetInterfacable, IExplorateurADistance)
public:
  // The frame belongs to AOwner (the dialog), which frees it.
  explicit TExplorateurADistanceFrame(TComponent* AOwner);

  TControl* Controle() override;
  void DefinirService(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACible) override;
  // The path and the chosen paths told to ASurSelection are the service's.
  void Init(const std::string& AChemin, TypeOptionsExplorateur AOptions, const TypeDefinitionsFiltre& AFiltres,
            const TSurSelectionExplorateur& ASurSelection, const IPtr<IAttente>& AAttente) override;

  TFrameExplorateurADistance* Frame() const { return FFrame; }

private:
  TFrameExplorateurADistance* FFrame;  // owned by the dialog
  char FSeparateur = '\\';
};

class TFabriqueExplorateurADistanceFrame : public TObjetInterfacable, public IFabriqueExplorateurADistance
{
  VN_CLASSE(TFabriqueExplorateurADistanceFrame, TObjetInterfacable, IFabriqueExplorateurADistance)
public:
  IPtr<IExplorateurADistance> CreerExplorateur(TComponent* AOwner) override;
};

void InscrireFabriqueExplorateurADistance();
void DesinscrireFabriqueExplorateurADistance();

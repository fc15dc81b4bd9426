#include "CommunProduits/Affichage/Selections/AdaptateurExplorateurADistance.h"

#include <algorithm>

#include "CommunProduits/Affichage/Selections/FrameExplorateurADistance.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
std::string Remplacer(std::string AChemin, char ADe, char AVers)
{
  std::replace(AChemin.begin(), AChemin.end(), ADe, AVers);
  return AChemin;
}

std::vector<std::string> CheminsPourExplorateur(std::vector<std::string> AChemins, char ASeparateur)
{
  for (std::string& LChemin : AChemins)
    LChemin = CheminPourExplorateur(LChemin, ASeparateur);
  return AChemins;
}

TDisqueOuPartageDynArray DisquesPourExplorateur(TDisqueOuPartageDynArray ADisques, char ASeparateur)
{
  for (TypeDisqueOuPartage& LDisque : ADisques)
    LDisque.Chemin = CheminPourExplorateur(LDisque.Chemin, ASeparateur);
  return ADisques;
}

TypeInfosServeur InfosPourExplorateur(TypeInfosServeur AInfos, char ASeparateur)
{
  AInfos.DisquesLocaux = DisquesPourExplorateur(std::move(AInfos.DisquesLocaux), ASeparateur);
  AInfos.PartagesMemorises = DisquesPourExplorateur(std::move(AInfos.PartagesMemorises), ASeparateur);
  return AInfos;
}

// An answer that carries paths, passed on with the frame's separator.
template <class I, class T, T (*Traduire)(T, char)>
class TRelaisReponse : public TObjetInterfacable, public I
{
  using TSoi = TRelaisReponse<I, T, Traduire>;
  VN_CLASSE(TSoi, TObjetInterfacable, I)
public:
  TRelaisReponse(IPtr<I> ASuite, char ASeparateur) : FSuite(std::move(ASuite)), FSeparateur(ASeparateur) {}
  void Invoke(const T& AValeur) override { FSuite->Invoke(Traduire(AValeur, FSeparateur)); }

private:
  IPtr<I> FSuite;
  char FSeparateur;
};

using TRelaisInfos = TRelaisReponse<ICallbackInfoServeur, TypeInfosServeur, &InfosPourExplorateur>;
using TRelaisPartages = TRelaisReponse<ICallbackPartageMemorises, TDisqueOuPartageDynArray, &DisquesPourExplorateur>;
using TRelaisRepertoires = TRelaisReponse<ICallbackListeRepertoire, std::vector<std::string>, &CheminsPourExplorateur>;

template <class TRelais, class I>
IPtr<I> Relayer(const IPtr<I>& ASuite, char ASeparateur)
{
  return ASuite ? IPtr<I>(Creer<TRelais>(ASuite, ASeparateur)) : ASuite;
}

// The service seen with backslashes. Names (of new or renamed folders), filters, contents and
// the status pass as they are.
class TRelaisSeparateurChemins : public TObjetInterfacable, public IServiceSystemeFichiersADistance
{
  VN_CLASSE(TRelaisSeparateurChemins, TObjetInterfacable, IServiceSystemeFichiersADistance)
public:
  TRelaisSeparateurChemins(IPtr<IServiceSystemeFichiersADistance> AService, char ASeparateur)
      : FService(std::move(AService)), FSeparateur(ASeparateur)
  {}

  void EnregistrementCible(const std::string& ACible, IPtr<ICallbackWorkerServiceSystemeFichiersADistance> AWorker) override
  {
    FService->EnregistrementCible(ACible, std::move(AWorker));
  }
  void GetInfosServeur(const std::string& ACible, IPtr<ICallbackInfoServeur> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->GetInfosServeur(ACible, Relayer<TRelaisInfos>(ACallback, FSeparateur), std::move(AStatut));
  }
  void GetPartageMemorises(const std::string& ACible, IPtr<ICallbackPartageMemorises> ACallback,
                           IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->GetPartageMemorises(ACible, Relayer<TRelaisPartages>(ACallback, FSeparateur), std::move(AStatut));
  }
  void TestAccesChemin(const std::string& ACible, const std::string& AChemin, bool ACheminEstUnFichier, bool AVerifierDroitEcrire,
                       IPtr<ICallbackAccesChemin> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->TestAccesChemin(ACible, Service(AChemin), ACheminEstUnFichier, AVerifierDroitEcrire, std::move(ACallback),
                              std::move(AStatut));
  }
  void GetRepertoiresFils(const std::string& ACible, const std::string& ARepertoirePere, bool AFichiersCaches,
                          IPtr<ICallbackListeRepertoire> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->GetRepertoiresFils(ACible, Service(ARepertoirePere), AFichiersCaches, Relayer<TRelaisRepertoires>(ACallback, FSeparateur),
                                 std::move(AStatut));
  }
  void GetRepertoiresEtFichiers(const std::string& ACible, const std::string& ARepertoirePere, const std::vector<std::string>& AFiltres,
                                bool AFichiersCaches, IPtr<ICallbackListeRepertoiresEtFichiers> ACallback,
                                IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->GetRepertoiresEtFichiers(ACible, Service(ARepertoirePere), AFiltres, AFichiersCaches, std::move(ACallback),
                                       std::move(AStatut));
  }
  void CreerDossier(const std::string& ACible, const std::string& ADossierPere, const std::string& ANouveauRepertoire,
                    IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->CreerDossier(ACible, Service(ADossierPere), ANouveauRepertoire, std::move(AStatut));
  }
  void RenommerDossier(const std::string& ACible, const std::string& ADossierPere, const std::string& AAncienNom,
                       const std::string& ANouveauNom, IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->RenommerDossier(ACible, Service(ADossierPere), AAncienNom, ANouveauNom, std::move(AStatut));
  }
  void EditerPartage(const std::string& ACible, const std::string& ANomPartage, bool APartage,
                     IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->EditerPartage(ACible, Service(ANomPartage), APartage, std::move(AStatut));
  }
  void RecupererContenuFichier(const std::string& ACible, const std::string& AChemin, IPtr<ICallbackContenuFichier> ACallback,
                               IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->RecupererContenuFichier(ACible, Service(AChemin), std::move(ACallback), std::move(AStatut));
  }
  void EnregistrerContenuFichier(const std::string& ACible, const std::string& AChemin, const std::vector<uint8_t>& AContenu,
                                 IPtr<ICallbackStatutOperation> AStatut) override
  {
    FService->EnregistrerContenuFichier(ACible, Service(AChemin), AContenu, std::move(AStatut));
  }

private:
  std::string Service(const std::string& AChemin) const { return CheminPourService(AChemin, FSeparateur); }

  IPtr<IServiceSystemeFichiersADistance> FService;
  char FSeparateur;
};
}  // namespace

char SeparateurCheminsService(const IPtr<IServiceSystemeFichiersADistance>& AService)
{
  IPtr<ISeparateurCheminsSystemeFichiers> LSeparateur;
  return Supports(AService, LSeparateur) ? LSeparateur->SeparateurChemins() : '\\';
}

std::string CheminPourExplorateur(const std::string& AChemin, char ASeparateurService)
{
  return ASeparateurService == '\\' ? AChemin : Remplacer(AChemin, ASeparateurService, '\\');
}

std::string CheminPourService(const std::string& AChemin, char ASeparateurService)
{
  return ASeparateurService == '\\' ? AChemin : Remplacer(AChemin, '\\', ASeparateurService);
}

IPtr<IServiceSystemeFichiersADistance> ServicePourExplorateur(const IPtr<IServiceSystemeFichiersADistance>& AService)
{
  const char LSeparateur = SeparateurCheminsService(AService);
  if (!AService || LSeparateur == '\\')
    return AService;
  return IPtr<IServiceSystemeFichiersADistance>(Creer<TRelaisSeparateurChemins>(AService, LSeparateur));
}

TExplorateurADistanceFrame::TExplorateurADistanceFrame(TComponent* AOwner) : FFrame(Creer<TFrameExplorateurADistance>(AOwner))
{
  FFrame->SetName("FrameExplorateurADistance");
}

TControl* TExplorateurADistanceFrame::Controle() { return FFrame; }

void TExplorateurADistanceFrame::DefinirService(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACible)
{
  FSeparateur = SeparateurCheminsService(AService);
  FFrame->DefinirService(ServicePourExplorateur(AService), ACible);
}

void TExplorateurADistanceFrame::Init(const std::string& AChemin, TypeOptionsExplorateur AOptions, const TypeDefinitionsFiltre& AFiltres,
                                      const TSurSelectionExplorateur& ASurSelection, const IPtr<IAttente>& AAttente)
{
  TOptionsExplorateur LOptions;
  if (AOptions.Contient(oeAvecFichiers))
    LOptions.Inclure(eoAvecFichiers);
  if (AOptions.Contient(oeNomFichierModifiable))
    LOptions.Inclure(eoNomFichierModifiable);
  if (AOptions.Contient(oeFichiersCaches))
    LOptions.Inclure(eoFichiersCaches);
  TSelectionCheminEvent LSelection;
  if (ASurSelection)
    LSelection = [ASurSelection, LSeparateur = FSeparateur](const std::string& ACheminChoisi, bool ADoubleClic) {
      ASurSelection(CheminPourService(ACheminChoisi, LSeparateur), ADoubleClic);
    };
  FFrame->Init(CheminPourExplorateur(AChemin, FSeparateur), LOptions, AFiltres, std::move(LSelection), AAttente);
}

IPtr<IExplorateurADistance> TFabriqueExplorateurADistanceFrame::CreerExplorateur(TComponent* AOwner)
{
  return IPtr<IExplorateurADistance>(Creer<TExplorateurADistanceFrame>(AOwner));
}

void InscrireFabriqueExplorateurADistance()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IFabriqueExplorateurADistance::IID},
    IPtr<IInterface>(static_cast<IFabriqueExplorateurADistance*>(Creer<TFabriqueExplorateurADistanceFrame>())));
}

void DesinscrireFabriqueExplorateurADistance() { TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueExplorateurADistance::IID); }

/*
 * Answers the calls about a database from plain fields, so that a test needs no real server or
 * file. TServeurAProposBaseEssai builds a connected server, registers two services in it under
 * their interface identifiers and then refreshes a file manager created on it. The test reaches
 * the same service objects through the public members: what it changes there shows in the next
 * call, and what the server was sent can be read back. ConsoleAProposBaseEssai stands apart and
 * supplies the identity of the asking console.
 */
#pragma once
// The doubles of the about-this-database tests: the family's database service of a server, whose
// description and refusals the test sets and whose calls it reads, and a server holding a base
// that answers with it.
#include <stdexcept>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "tests/AdminServeur/Application/BandeauServeurEssai.h"

// Reading the description, changing the comment and reading the quantities are driven by the
// fields; the other methods do nothing or return an empty or false result. The fields are read at
// each call, so a test may change an answer between two calls.
class TServiceBaseHalvecEssai : public TObjetInterfacable, public IServiceASFichierBaseHalvec
{
  VN_CLASSE(TServiceBaseHalvecEssai, TObjetInterfacable, IServiceASFichierBaseHalvec)
public:
  void CreerBaseVide(const TypeParametresGrilleNouvelleBase&, const std::string&) override {}
  std::vector<uint8_t> FabriquerArchiveBase(const TypeFichiersAnnexesArchives&, int32_t) override { return {}; }
  bool DecompacterArchiveBase(const std::string&, const std::string&, const std::string&) override { return false; }
  std::string GetNomEtablissement() override { return {}; }
  std::string GetRneEtablissement() override { return {}; }
  void GetInfosAProposBase(std::string& ACommentaireBase, TypeVersion& AVersionFichierBase, TypeProduitVarneth& AProduitFichierBase,
                           std::string& AStrTailleFichier, std::string& AStrDateModification, TDateTime& ADateModification,
                           TEventsBase& AEventBases, bool& ADroitDeModifierCommentaire,
                           TypeInfoParametresGrille& AInfoParametresGrille) override
  {
    // Counted before the refusal, so refused calls are included. A refusal leaves all the output
    // parameters untouched.
    ++FAppelsInfos;
    if (!FRefusInfos.empty())
      throw Exception(FRefusInfos);
    ACommentaireBase = FCommentaire;
    AVersionFichierBase = FVersion;
    AProduitFichierBase = FProduit;
    AStrTailleFichier = FTaille;
    AStrDateModification = FDate;
    ADateModification = FDateModification;
    AEventBases = FOperations;
    ADroitDeModifierCommentaire = FDroitDeModifier;
    AInfoParametresGrille = FGrille;
  }
  void ModifierCommentaireBase(const std::string& ACommentaireBase) override
  {
    // Recorded before the refusal and stored only after it. A refused comment thus appears in
    // FCommentairesEnvoyes while GetInfosAProposBase still returns the previous one.
    FCommentairesEnvoyes.push_back(ACommentaireBase);
    if (!FRefusCommentaire.empty())
      throw Exception(FRefusCommentaire);
    FCommentaire = ACommentaireBase;
  }
  TypeTableauDonneesQuantitativesBaseHlv GetDonneesQuantitativesBaseHlv() override
  {
    if (!FRefusQuantites.empty())
      throw Exception(FRefusQuantites);
    return FQuantites;
  }
  void FabriquerArchiveBaseLocale(const std::string&, const TypeFichiersAnnexesArchives&) override {}

  std::string FCommentaire = "Base de l'année";
  TypeVersion FVersion{2026, 0x100, 3};
  TypeProduitVarneth FProduit = PVN_BREVANE;
  std::string FTaille = "1 234 Ko";
  std::string FDate = "12/03/2026 à 17:45";
  // The fraction 0.74 of a day is about 17:45, the time in FDate. Nothing ties the two fields, so
  // a test that changes one must change the other itself.
  TDateTime FDateModification = 46093.74;
  TEventsBase FOperations;
  // Only reported to the caller: ModifierCommentaireBase does not look at it and accepts a comment
  // even when it is false.
  bool FDroitDeModifier = true;
  TypeInfoParametresGrille FGrille;
  TypeTableauDonneesQuantitativesBaseHlv FQuantites{};
  // Non-empty: the call raises this message.
  std::string FRefusInfos, FRefusCommentaire, FRefusQuantites;
  int FAppelsInfos = 0;
  std::vector<std::string> FCommentairesEnvoyes;
};

// A server holding the base ANomBase, with the family's database service of the test.
struct TServeurAProposBaseEssai
{
  // The connection, the services and the base's details are all set before Actualiser, so that the
  // refresh finds them in place.
  explicit TServeurAProposBaseEssai(const std::string& ANomBase)
  {
    Serveur = Creer<TServeurBandeauEssai>(nullptr, IPtr<IGestionTraitementDiffere>(Traitements.get()), ApplicationAdministrationEssai(),
                                          false, "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
    Serveur->FConnecte = true;
    // The cast first selects the interface matching the identifier. An object with several
    // interfaces holds a separate part for each, and the entry must point to the right one.
    Serveur->FServices[IServiceASFichierBase::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBase*>(ServiceBase.get()));
    Serveur->FServices[IServiceASFichierBaseHalvec::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBaseHalvec*>(Service.get()));
    ServiceBase->FInfos.BaseChargee = true;
    ServiceBase->FInfos.NomFichier = ANomBase;
    Creer<TGestionASFichierBase>(Serveur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurEssai>()))->Actualiser();
  }
  ~TServeurAProposBaseEssai()
  {
    // Dropped by hand so that this reference to the server is gone before the deferred work is
    // emptied; left to the members' own destruction, it would go only afterwards.
    Serveur = nullptr;
    Traitements->Vider();
  }

  // These three are created before the constructor's body runs, which uses them to build and fill
  // Serveur.
  IPtr<TTraitementsDifferesEssai> Traitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TServiceBaseEssai> ServiceBase{Creer<TServiceBaseEssai>()};
  IPtr<TServiceBaseHalvecEssai> Service{Creer<TServiceBaseHalvecEssai>()};
  IPtr<TServeurBandeauEssai> Serveur;
};

// The identity of a console of AProduit (Brevane, its Junvel edition, the timetable product).
inline IPtr<IInformationApplication> ConsoleAProposBaseEssai(TypeProduitVarneth AProduit,
                                                             TypeGenreApplicationVarne AGenre = GAI_AdminServeurDonnees)
{
  // Only the product and the genre vary. The version differs from the base's default FVersion in
  // its last number, 7 against 3, so a test can tell which of the two is shown.
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("CONSOLE", AProduit, AGenre, TypeVersion{2026, 0x100, 7}, TypePlateforme{}, FRANCE, seAucune));
}

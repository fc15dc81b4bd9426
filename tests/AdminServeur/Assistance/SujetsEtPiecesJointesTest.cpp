#include <gtest/gtest.h>

#include <stdexcept>

#include "AdminServeur/Assistance/PieceJointeJournalEvenement.h"
#include "AdminServeur/Assistance/Type_FonctionDemande.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
IPtr<IInformationApplication> Identite(TypeProduitVarneth AProduit, TypePaysDistribution APays)
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("ESSAI", AProduit, GAI_AdminServeurDonnees, TypeVersion{2024, 1}, win64, APays, seAucune));
}

std::vector<int32_t> Codes(const TypeFonctionsDemandesWDI& AFonctions)
{
  std::vector<int32_t> LCodes;
  for (const TypeFonctionDemandeWDI& F : AFonctions)
    LCodes.push_back(F.CodeWDI);
  return LCodes;
}

// A journal source that answers a fixed page, or fails as a journal that cannot be read.
class TSourceEssai : public TObjetInterfacable, public ISourceJournalEvenements
{
  VN_CLASSE(TSourceEssai, TObjetInterfacable, ISourceJournalEvenements)
public:
  enum TypeReponse { srPage, srAucune, srException };
  explicit TSourceEssai(TypeReponse AReponse) : FReponse(AReponse) {}
  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override
  {
    Categories = ACategories;
    Indice = AIndiceJournal;
    if (FReponse == srException)
      throw std::runtime_error("journal illisible");
    if (FReponse == srAucune)
      return {};
    TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("EVENTS");
    TXMLUtils::AjouterNoeudTexte(LDoc.Racine(), "EVENT", "évènement");
    return LDoc;
  }
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle&) override { return {}; }

  std::vector<std::string> Categories{"non demandé"};
  int32_t Indice = -1;

private:
  TypeReponse FReponse;
};
}  // namespace

TEST(FonctionsDemandes, SelonProduitEtPays)
{
  struct TCas
  {
    TypeProduitVarneth Produit;
    TypePaysDistribution Pays;
    std::vector<int32_t> Codes;
  };
  const TCas LCas[] = {
    {PVN_KLT, FRANCE, {29, 30, 31, 32, 33, 34, 991, 267, 992, 993, 913}},
    {PVN_KLT, CANADA, {30, 31, 32, 991, 992, 993, 913}},
    {PVN_KLT, BELGIQUE, {29, 30, 31, 32, 33, 34, 991, 992, 993, 913}},
    {PVN_KLT, ITALIE, {29, 30, 31, 32, 33, 991, 992, 993, 913}},
    {PVN_KLT, USA, {30, 31, 32, 33, 991, 993, 913}},
    {PVN_KLT, PAYSBAS, {30, 31, 32, 33, 991, 993, 913}},
    {PVN_BREVANE, CANADA, {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 247, 28, 232, 274, 275, 262, 9, 910}},
    {PVN_BREVANEJNV, FRANCE, {1005, 1052, 1053, 1011, 1018, 1023, 1079, 1080, 1081}},
    {PVN_HALVEC, FRANCE, {}},
    {PVN_CONSOLEKLT, FRANCE, {}},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(C.Codes, Codes(GetFonctionsDemandes(Identite(C.Produit, C.Pays))))
      << TypeInfo<TypeProduitVarneth>()->NomValeur(C.Produit) << " " << TypeInfo<TypePaysDistribution>()->NomValeur(C.Pays);
  EXPECT_TRUE(GetFonctionsDemandes(nullptr).empty());
}

// The counts of the timetable product's table, and the texts that say which rows a country loses.
TEST(FonctionsDemandes, TextesDuProduitEmploiDuTemps)
{
  // Canada loses the four rows its conditions name: seven are left.
  const TypeFonctionsDemandesWDI LCanada = GetFonctionsDemandes(Identite(PVN_KLT, CANADA));
  EXPECT_EQ(7u, LCanada.size());
  const TypeFonctionsDemandesWDI LFrance = GetFonctionsDemandes(Identite(PVN_KLT, FRANCE));
  ASSERT_EQ(11u, LFrance.size());
  EXPECT_EQ(TypeFonctionDemandeWDI::Create(29, "Prérentrée"), LFrance.front());
  EXPECT_EQ(TypeFonctionDemandeWDI::Create(267, "Connecté à BREVANE"), LFrance[7]);
  EXPECT_EQ(TypeFonctionDemandeWDI::Create(913, "Autre"), LFrance.back());
  const TypeFonctionsDemandesWDI LBelgique = GetFonctionsDemandes(Identite(PVN_KLT, BELGIQUE));
  ASSERT_EQ(10u, LBelgique.size());
  auto Contient = [&](const std::string& ATexte) {
    for (const TypeFonctionDemandeWDI& F : LBelgique)
      if (F.Libelle == ATexte)
        return true;
    return false;
  };
  EXPECT_TRUE(Contient("STSWEB"));
  EXPECT_FALSE(Contient("Connecté à BREVANE"));
}

// The same text names different topics in different products.
TEST(FonctionsDemandes, LeCodeDistingueLesProduits)
{
  auto CodeDe = [](TypeProduitVarneth AProduit, const std::string& ATexte) {
    for (const TypeFonctionDemandeWDI& F : GetFonctionsDemandes(Identite(AProduit, FRANCE)))
      if (F.Libelle == ATexte)
        return F.CodeWDI;
    return 0;
  };
  EXPECT_EQ(991, CodeDe(PVN_KLT, "Communication"));
  EXPECT_EQ(247, CodeDe(PVN_BREVANE, "Communication"));
  EXPECT_EQ(1023, CodeDe(PVN_BREVANEJNV, "Communication"));
  EXPECT_EQ(910, CodeDe(PVN_BREVANE, "Autre"));
}

TEST(PieceJointeJournalEvenement, ContratEtIndicateur)
{
  IPtr<IPieceJointeCourrierAssistance> LPiece(
    Creer<TPieceJointeJournalEvenement>(IPtr<ISourceJournalEvenements>(Creer<TSourceEssai>(TSourceEssai::srPage))));
  EXPECT_TRUE(LPiece->GetJointe());
  LPiece->SetJointe(false);
  EXPECT_FALSE(LPiece->GetJointe());
  LPiece->SetJointe(true);
  EXPECT_TRUE(LPiece->GetJointe());
  EXPECT_TRUE(LPiece->EstDisponible());
  EXPECT_TRUE(LPiece->AvecCaseACocher());
  EXPECT_EQ("Joindre le journal d'évènements", LPiece->GetLibelle());
  EXPECT_EQ("JournalEvenements.xml", LPiece->GetNomFichier());
}

TEST(PieceJointeJournalEvenement, PageCouranteToutesCategories)
{
  IPtr<TSourceEssai> LSource(Creer<TSourceEssai>(TSourceEssai::srPage));
  IPtr<IPieceJointeCourrierAssistance> LPiece(Creer<TPieceJointeJournalEvenement>(IPtr<ISourceJournalEvenements>(LSource.get())));
  TMemoryStream LFlux;
  ASSERT_TRUE(LPiece->EcrireDansFlux(LFlux));
  EXPECT_TRUE(LSource->Categories.empty());
  EXPECT_EQ(0, LSource->Indice);
  const std::string LTexte(reinterpret_cast<const char*>(LFlux.Memory()), static_cast<size_t>(LFlux.GetSize()));
  EXPECT_EQ(0u, LTexte.find("<?xml"));
  EXPECT_NE(std::string::npos, LTexte.find("<EVENT>évènement</EVENT>"));
}

// A journal that cannot be read leaves the request without it, with no message.
TEST(PieceJointeJournalEvenement, JournalIllisibleRepondFaux)
{
  for (TSourceEssai::TypeReponse R : {TSourceEssai::srAucune, TSourceEssai::srException}) {
    IPtr<IPieceJointeCourrierAssistance> LPiece(
      Creer<TPieceJointeJournalEvenement>(IPtr<ISourceJournalEvenements>(Creer<TSourceEssai>(R))));
    TMemoryStream LFlux;
    EXPECT_FALSE(LPiece->EcrireDansFlux(LFlux)) << R;
  }
  IPtr<IPieceJointeCourrierAssistance> LSansSource(Creer<TPieceJointeJournalEvenement>(nullptr));
  TMemoryStream LFlux;
  EXPECT_FALSE(LSansSource->EcrireDansFlux(LFlux));
}

/*
 * Turns a report's documents into letters in two stages that share the lists of accepted and
 * refused recipients. Lancer comes first: PreparerCourriers sorts the documents' first recipients
 * by country and keeps a Base64 PDF for the accepted ones, then the user confirms a text built
 * from those lists. EnvoyerDocuments comes later with the archived documents and looks each
 * recipient up in the same lists, to write a manifest or signal a refusal. The accepted letters
 * outlive Lancer only when it succeeds, while the refusals stay until ViderRefus. Identifiers,
 * letter names and the sending itself come from the subclass.
 */
#include "CommunProduits/Affichage/Impression/ImpressionCibleRapportMailEva.h"

#include <algorithm>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "Plateforme/Systeme/Base64.h"

namespace
{
// HTML, because Lancer shows these texts with omHtml; a plain newline would not break the line
// there.
constexpr const char* Saut = "<br />";
constexpr int32_t ReponseOui = 6;

// " value", or nothing for an empty value.
std::string Partie(const std::string& AValeur) { return AValeur.empty() ? std::string() : " " + AValeur; }

// Partie already brings a leading space, so two spaces stand between the parts, which HTML shows
// as one: "M.", "NOM", "Prenom" gives "- M.  NOM  Prenom".
std::string LigneDestinataire(const TypeDestinataireMaileva& AChamps)
{
  return "-" + Partie(AChamps.Civ) + " " + Partie(AChamps.Nom) + " " + Partie(AChamps.Prenom);
}

// Accents are removed from both sides before the comparison, so "reunion" typed by a user equals
// "RÉUNION".
bool MemeTexteSansCasseNiAccents(const std::string& A, const std::string& B)
{
  int32_t LResultat = 0;
  ComparerTexteSansCasse(SupprimerAccents(A), SupprimerAccents(B), LResultat);
  return LResultat == 0;
}
}  // namespace

// The options made by CreerOptions are the postal ones, so the PDF settings need an object of
// their own, which GetOptionsPDF hands out.
TCibleRapportMailEva::TCibleRapportMailEva(TRapport* ARapport)
    : TCibleRapportPDF(ARapport), FOptionsPDF(std::make_unique<TOptionsCiblePDF>())
{}

void TCibleRapportMailEva::AfterConstruction()
{
  TCibleRapportPDF::AfterConstruction();
  SetEnvoiMaileva(true);
}

// VerifierContexte answers true when there is a problem, hence the negation. A subclass that gives
// no context cannot send either.
bool TCibleRapportMailEva::PeutEnvoyer()
{
  IPtr<IContexteEnvoiMaileva> LContexte;
  GetContexteEnvoi(LContexte);
  std::string LProbleme;
  return LContexte && !LContexte->VerifierContexte(LProbleme);
}

bool TCibleRapportMailEva::VerifierPays(const TypeDestinataireImpressionCourrier& ADestinataire, TypeRefusEnvoiVersMaileva& ARefus)
{
  ARefus = remAucunRefus;
  const std::string& LPays = ADestinataire.FChampsMaileva.Pays;
  // A recipient without a country is accepted. Otherwise the whole name must match one entry,
  // which is why GUYANE and GUYANE FRANÇAISE are both listed; "Belgique" matches none and is
  // refused.
  if (LPays.empty())
    return true;
  const TChaineRessource* LPaysAcceptes[] = {
    &ImpressionCible_RS_PaysCompatibleMailevaFrance,          &ImpressionCible_RS_PaysCompatibleMailevaAndorre,
    &ImpressionCible_RS_PaysCompatibleMailevaMonaco,          &ImpressionCible_RS_PaysCompatibleMailevaGuadeloupe,
    &ImpressionCible_RS_PaysCompatibleMailevaGuyaneFrancaise, &ImpressionCible_RS_PaysCompatibleMailevaGuyane,
    &ImpressionCible_RS_PaysCompatibleMailevaReunion,         &ImpressionCible_RS_PaysCompatibleMailevaMartinique,
    &ImpressionCible_RS_PaysCompatibleMailevaMayotte,
  };
  for (const TChaineRessource* LAccepte : LPaysAcceptes)
    if (MemeTexteSansCasseNiAccents(LPays, LAccepte->Texte()))
      return true;
  ARefus = remPaysHorsAffranchissement;
  return false;
}

void TCibleRapportMailEva::AjouterRefus(const TypeDestinataireImpressionCourrier& ADestinataire, TypeRefusEnvoiVersMaileva ARefus)
{
  FRefus[ARefus].push_back(ADestinataire);
}

// Kinds are searched in increasing value and the first match wins; when nothing matches, both
// outputs keep what the caller put in them. ATrouve is the copy stored by AjouterRefus, which
// carries the postal fields that PreparerCourriers filled in and that the document's own recipient
// was not given.
bool TCibleRapportMailEva::ChercherRefus(const TypeDestinataireImpressionCourrier& ADestinataire, TypeRefusEnvoiVersMaileva& ARefus,
                                         TypeDestinataireImpressionCourrier& ATrouve) const
{
  for (const auto& [LRefus, LListe] : FRefus)
    for (const TypeDestinataireImpressionCourrier& LDestinataire : LListe)
      if (TypeDestinataireImpressionCourrier::Equals(LDestinataire, ADestinataire)) {
        ARefus = LRefus;
        ATrouve = LDestinataire;
        return true;
      }
  return false;
}

int TCibleRapportMailEva::NombreRefuses() const
{
  int LNombre = 0;
  for (const auto& LPaire : FRefus)
    LNombre += static_cast<int>(LPaire.second.size());
  return LNombre;
}

TypeListeDestinatairesCourrier TCibleRapportMailEva::GetRefusesDeType(TypeRefusEnvoiVersMaileva ARefus) const
{
  // A lookup with find leaves the map alone, where operator[] would add an empty list for an
  // unknown kind and could not be used in a const method.
  const auto i = FRefus.find(ARefus);
  return i == FRefus.end() ? TypeListeDestinatairesCourrier{} : i->second;
}

// Counts accepted letters only, so it means something only after PreparerCourriers has run.
int TCibleRapportMailEva::NombrePaysage() const
{
  return static_cast<int>(std::count_if(FDestinatairesAcceptes.begin(), FDestinatairesAcceptes.end(),
                                        [](const TypeDestinataireImpressionCourrier& D) { return D.FChampsMaileva.FormatPaysage; }));
}

int TCibleRapportMailEva::NombreAvecPageDeGarde() const
{
  return static_cast<int>(std::count_if(FDestinatairesAcceptes.begin(), FDestinatairesAcceptes.end(),
                                        [](const TypeDestinataireImpressionCourrier& D) { return D.FChampsMaileva.AjoutPageDeGarde; }));
}

// The heading counts refusals of every kind, but only country refusals get a line: with three
// refusals, two of them for the country, the heading says 3 and two recipients follow.
std::string TCibleRapportMailEva::GetChaineRefuses() const
{
  const int LNombre = NombreRefuses();
  if (LNombre == 0)
    return {};
  std::string LTexte =
    (LNombre == 1 ? ImpressionCibleMaileva_RS_UnRefuse.Texte() : Format(ImpressionCibleMaileva_RS_Refuses_D, {LNombre})) + Saut;
  // Only a refused country can be told to the user; the others are counted.
  const TypeListeDestinatairesCourrier LPays = GetRefusesDeType(remPaysHorsAffranchissement);
  if (!LPays.empty())
    LTexte += ImpressionCibleMaileva_RS_PaysHorsAffranchissement.Texte() + Saut;
  for (const TypeDestinataireImpressionCourrier& LDestinataire : LPays)
    LTexte += LigneDestinataire(LDestinataire.FChampsMaileva) + " (" + LDestinataire.FChampsMaileva.Pays + ")" + Saut;
  return LTexte;
}

std::string TCibleRapportMailEva::GetChaineDestinatairesDejaEnvoyes(const TypeListeDestinatairesCourrier& ADestinataires)
{
  if (ADestinataires.empty())
    return {};
  const int LNombre = static_cast<int>(ADestinataires.size());
  std::string LTexte =
    (LNombre == 1 ? ImpressionCibleMaileva_RS_UnDejaEnvoye.Texte() : Format(ImpressionCibleMaileva_RS_DejaEnvoyes_D, {LNombre})) + Saut;
  TypeListeDestinatairesCourrier LTries = ADestinataires;
  std::stable_sort(LTries.begin(), LTries.end(),
                   [](const TypeDestinataireImpressionCourrier& A, const TypeDestinataireImpressionCourrier& B) {
                     // ComparerTexte's result tells whether the texts differ and r gives the
                     // direction, so first names are compared only when the names are equal. Equal
                     // recipients must give false, as stable_sort needs a strict order, and they
                     // then keep their incoming order.
                     int32_t r = 0;
                     if (ComparerTexte(A.FChampsMaileva.Nom, B.FChampsMaileva.Nom, r) ||
                         ComparerTexte(A.FChampsMaileva.Prenom, B.FChampsMaileva.Prenom, r))
                       return r < 0;
                     return false;
                   });
  for (const TypeDestinataireImpressionCourrier& LDestinataire : LTries)
    LTexte += LigneDestinataire(LDestinataire.FChampsMaileva) + Saut;
  return LTexte;
}

// Fills FDestinatairesAcceptes, FRefus and FPDFsParDestinataire, so Lancer must have emptied the
// first two, engaged the third and created the exporter beforehand.
bool TCibleRapportMailEva::PreparerCourriers(int& APagesRefusees, TypeAffranchissementMailevaVarneth& AAffranchissement)
{
  for (int i = 0; i < Documents().Count(); ++i) {
    const TDocument* LDocument = Documents().GetValeur(i);
    if (LDocument->Destinataires().empty())
      continue;
    // A copy: the postal fields set below go into the lists and leave the document untouched.
    TypeDestinataireImpressionCourrier LDestinataire = LDocument->Destinataires().front();
    TypeDestinataireMaileva LChamps;
    try {
      LChamps = FRapport->GetChampsIndividuMaileva(LDestinataire, FRapport->Options()->CategorieImpression, true);
    } catch (const EExceptionImpression&) {
      // One failure ends the whole preparation. Letters already kept are dropped by Lancer, whose
      // result stays false in that case.
      return false;
    }
    const int LNbPages = LDocument->Pages().Count();
    LChamps.EnCouleur = FEnCouleur;
    LChamps.AvecReduction = false;
    // The first page decides for the whole letter, and the count is tested first because a
    // document without pages has no page 0; it counts as portrait.
    LChamps.FormatPaysage = LNbPages > 0 && LDocument->Pages()[0].FOrientation == poLandscape;
    LChamps.RectoVerso = FRectoVerso;
    LChamps.PND = FPND;
    LChamps.Affranchissement = FAffranchissement;
    LChamps.AjusterAffranchissement = FAjusterAffranchissement;
    LChamps.AjoutPageDeGarde = !LDocument->AvecCadreAdresse();
    // A document without an address frame gets a cover page, which is counted here: 3 pages give 4
    // without the frame and 3 with it.
    LChamps.NombrePages = static_cast<uint32_t>(LNbPages + (LDocument->AvecCadreAdresse() ? 0 : 1));
    // Must come before the recipient is stored, since both lists keep copies and EnvoyerDocuments
    // reads the fields from them.
    LDestinataire.SetChampsMaileva(LChamps);
    AAffranchissement = LChamps.Affranchissement;
    TypeRefusEnvoiVersMaileva LRefus;
    if (VerifierPays(LDestinataire, LRefus)) {
      FDestinatairesAcceptes.push_back(LDestinataire);
      TBytesStream LFlux;
      EcrireDocument(LDocument, &LFlux, {oedHexadecimal});
      FPDFsParDestinataire->emplace_back(LDestinataire, Base64DepuisOctets(LFlux.Bytes().data(), LFlux.Bytes().size()));
    } else {
      AjouterRefus(LDestinataire, LRefus);
      // Only the document's own pages are added, without a cover page, because Lancer subtracts
      // this sum from the report's page number: 10 pages with a refused document of 3 leave 7 to
      // confirm.
      APagesRefusees += LNbPages;
    }
  }
  return true;
}

std::string TCibleRapportMailEva::TexteConfirmation(int ANbPages, TypeAffranchissementMailevaVarneth AAffranchissement)
{
  const std::string LNomAffranchissement = NomAffranchissement(AAffranchissement);
  std::string LTexte = (ANbPages < 2 ? Format(ImpressionCibleMaileva_RS_UnePage_S, {LNomAffranchissement})
                                     : Format(ImpressionCibleMaileva_RS_Pages_DS, {ANbPages, LNomAffranchissement})) +
    Saut;
  if (NombrePaysage() > 0 || NombreAvecPageDeGarde() > 0)
    LTexte += ImpressionCibleMaileva_RS_PagesPorteAdresse.Texte();
  if (NombreRefuses() > 0)
    LTexte += Saut + GetChaineRefuses() + Saut;
  // Letters sent recently only add a warning to the text; they stay in the sending if the user
  // confirms.
  TypeListeDestinatairesCourrier LDejaEnvoyes;
  GetDestinatairesDejaEnvoyes(LDejaEnvoyes);
  if (!LDejaEnvoyes.empty())
    LTexte += Saut + GetChaineDestinatairesDejaEnvoyes(LDejaEnvoyes) + Saut;
  return LTexte + " " + ImpressionCibleMaileva_RS_ConfirmerEnvoi.Texte();
}

bool TCibleRapportMailEva::Lancer()
{
  // Archiving is required because EnvoyerDocuments works from the archived documents; without it
  // Lancer ends with the failure message.
  const bool LArchivageInactif = !FRapport->EstImpressionArchivee();
  int LPagesRefusees = 0;
  ViderRefus();
  if (!PeutEnvoyer())
    return false;
  FRapport->ValiderGenerationPage();
  CreerExportateur(false);
  bool LResultat = false;
  try {
    // Engages the optional with an empty list, which PreparerCourriers dereferences and the test
    // for no letters reads.
    FPDFsParDestinataire.emplace();
    const bool LSansMessage = SansMessageSiAucunCourrier();
    FRapport->InitProgression(static_cast<uint32_t>(Documents().NombrePagesTotal()));
    FRapport->TitreInfoProgression(ImpressionCibleMaileva_RS_CreationFichiers.Texte() + " ...");
    FDestinatairesAcceptes.clear();
    TypeAffranchissementMailevaVarneth LAffranchissement = FAffranchissement;
    const bool LChampsObtenus = PreparerCourriers(LPagesRefusees, LAffranchissement);
    if (LArchivageInactif || !LChampsObtenus) {
      FRapport->MasquerProgression();
      (void)AfficherInformation(ImpressionCibleMaileva_RS_EchecEnvoi.Texte(), ImpressionCibleMaileva_RS_TitreEchecEnvoi.Texte());
    } else if (FPDFsParDestinataire->empty()) {
      if (!LSansMessage) {
        const std::string LTexte = NombreRefuses() < 1 ? ImpressionCibleMaileva_RS_AucunDestinataire.Texte() : GetChaineRefuses() + Saut;
        FRapport->MasquerProgression();
        (void)AfficherInformation(LTexte, ImpressionCibleMaileva_RS_AucunCourrier.Texte(), {omHtml});
      }
    } else {
      const std::string LTexte = TexteConfirmation(FRapport->NumeroDernierePage() - LPagesRefusees, LAffranchissement);
      // The progress display is hidden before each dialog and comes back only if the user
      // confirms.
      FRapport->MasquerProgression();
      LResultat = DemanderConfirmation(LTexte, ImpressionCibleMaileva_RS_TitreConfirmation.Texte(), {omHtml}) == ReponseOui;
      if (LResultat) {
        FRapport->AfficherProgression();
        // The subclass has the last word: a false here cancels a confirmed sending and releases
        // the letters below.
        LResultat = ValiderEnvoi();
      }
    }
  } catch (...) {
    // Releases the PDFs and the exporter on any exception, then lets it reach the caller.
    FPDFsParDestinataire.reset();
    FDestinatairesAcceptes.clear();
    LibererExportateur();
    throw;
  }
  // On success the lists are kept on purpose, as EnvoyerDocuments needs them once the documents
  // are archived.
  if (!LResultat) {
    FPDFsParDestinataire.reset();
    FDestinatairesAcceptes.clear();
  }
  LibererExportateur();
  return LResultat;
}

// Manifests are gathered first and handed over in one call at the end, so an exception while
// asking for an identifier leaves none of them sent. A recipient found in neither list is passed
// over.
void TCibleRapportMailEva::EnvoyerDocuments(const std::string& AUtilisateur, TypeDocumentsArchives& ADocuments)
{
  std::map<std::string, std::vector<uint8_t>> LManifestes;
  for (auto& [LFlux, LDocument] : ADocuments) {
    if (!LDocument || LDocument->Destinataires().empty() || !LFlux)
      continue;
    const TypeDestinataireImpressionCourrier& LDestinataire = LDocument->Destinataires().front();
    const std::pair<TypeDestinataireImpressionCourrier, std::string>* LTrouve = nullptr;
    if (FPDFsParDestinataire)
      for (const auto& LPaire : *FPDFsParDestinataire)
        if (TypeDestinataireImpressionCourrier::Equals(LPaire.first, LDestinataire)) {
          // The pointer stays valid because the list is not changed during the loop.
          LTrouve = &LPaire;
          break;
        }
    std::string LIdentifiant;
    if (LTrouve) {
      const TypeDestinataireMaileva& LChamps = LTrouve->first.FChampsMaileva;
      GetIdentifiantPli(LIdentifiant, *LFlux, LChamps);
      std::string LNom;
      GetNomLettre(LNom, *LFlux);
      // A letter without a name of its own takes the report's job name.
      if (LNom.empty())
        LNom = FRapport->Options()->NomDuJob;
      const int32_t LIdLettre = GetIdentifiantLettre(*LFlux);
      TBytesStream LManifeste;
      EcrireManifesteMaileva(LChamps, LIdentifiant, LIdLettre, LNom, AUtilisateur, LManifeste, LTrouve->second);
      LManifestes[LIdentifiant] = LManifeste.Bytes();
      continue;
    }
    TypeRefusEnvoiVersMaileva LRefus;
    TypeDestinataireImpressionCourrier LRefuse;
    if (ChercherRefus(LDestinataire, LRefus, LRefuse)) {
      // A refused letter needs an identifier too, so that the refusal can be signalled under it;
      // the stored recipient supplies the postal fields.
      GetIdentifiantPli(LIdentifiant, *LFlux, LRefuse.FChampsMaileva);
      SignalerRefus(LIdentifiant, LRefus);
    }
  }
  EnvoyerManifestes(LManifestes);
}

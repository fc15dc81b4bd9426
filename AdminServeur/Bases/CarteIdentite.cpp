/*
 * Turns an identity card's XML text into fields and writes the fields back as formatter sections.
 * Reading goes from LireXML, which parses, to LireRacine, which finds the root, then to the
 * virtual LireNoeud, where the derived card adds its counts after the common fields. Writing takes
 * the same shape: EcrireCarte opens the root section and the virtual EcrireElements fills it. One
 * table of element names, indexed by the count enumeration, serves both directions. A missing
 * element gives a default, whereas a count that does not convert raises.
 */
#include "AdminServeur/Bases/CarteIdentite.h"

#include <cstdio>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
// Indexed by the value of TypeNombreCarteIdentite, so both lists must keep the same order:
// NCI_Notes is 22 and finds NBNOTES, NCI_Appreciations is 23 and finds NBAPPREC. Swapping two
// names would exchange two counts with no error, and a name too few would leave a null pointer at
// the end.
const char* const CElementsNombres[CNombreNombresCarteIdentite] = {"NBMATIERES",
                                                                   "NBPROFS",
                                                                   "NBCLASSES",
                                                                   "NBPARTIES",
                                                                   "NBGROUPES",
                                                                   "NBSALLES",
                                                                   "NBSITES",
                                                                   "NBELEVES",
                                                                   "NBRESPONSABLES",
                                                                   "NBPERSONNELS",
                                                                   "NBCOURS",
                                                                   "NBCOURSPLACES",
                                                                   "NBCOURSNONPLACES",
                                                                   "NBCOURSENECHEC",
                                                                   "NBCONSEILS",
                                                                   "NBRENCONTRES",
                                                                   "NBABSENCESRESSOURCES",
                                                                   "NBMEFS",
                                                                   "NBSERVICEPREVISIONNELS",
                                                                   "NBDEVOIRS",
                                                                   "NBEVALUATIONS",
                                                                   "NBABSENCESELEVES",
                                                                   "NBNOTES",
                                                                   "NBAPPREC",
                                                                   "NBDOCJOINT",
                                                                   "NBANCIENELEVE",
                                                                   "NBSANCTION",
                                                                   "NBRETARD",
                                                                   "NBSUIVI",
                                                                   "NBPUNITION",
                                                                   "NBCAHIERTEXTE",
                                                                   "NBAMENAGEMENTS",
                                                                   "NBRESEVALS"};

// The text of the first child element of that name; false when there is none.
bool TexteElement(const xmlNode* ARacine, const char* AElement, std::string& ATexte)
{
  const xmlNode* LNoeud = TXMLUtils::SelectionnerNoeud(ARacine, AElement);
  if (!LNoeud)
    return false;
  // The result tells presence, not content: an element that exists returns true whatever its text,
  // so the defaults of the callers apply to a missing element alone.
  ATexte = TXMLUtils::ValeurTexte(LNoeud, "", "");
  return true;
}

std::string TexteOuDefaut(const xmlNode* ARacine, const char* AElement, const char* ADefaut)
{
  std::string LTexte;
  return TexteElement(ARacine, AElement, LTexte) ? LTexte : std::string(ADefaut);
}

// A missing element and a text that is no date both end as 0, so a caller cannot tell the two
// cases apart.
TDateTime DateOuZero(const xmlNode* ARacine, const char* AElement)
{
  std::string LTexte;
  return TexteElement(ARacine, AElement, LTexte) ? LireDateCarteIdentite(LTexte) : 0;
}

void EcrireSectionChaine(IFormatter* AFormateur, const char* ANom, const std::string& AValeur)
{
  AFormateur->EcrireDebutSection(ANom);
  AFormateur->EcrireChaine(AValeur);
  AFormateur->EcrireFinSection();
}

void EcrireSectionDate(IFormatter* AFormateur, const char* ANom, TDateTime AValeur)
{
  AFormateur->EcrireDebutSection(ANom);
  AFormateur->EcrireDateTime(AValeur, false);
  AFormateur->EcrireFinSection();
}
}  // namespace

// No range check: the argument must be one of the enumeration's values.
const char* ElementNombreCarteIdentite(TypeNombreCarteIdentite ANombre) { return CElementsNombres[static_cast<size_t>(ANombre)]; }

TDateTime LireDateCarteIdentite(const std::string& ATexte)
{
  int32_t A = 0, M = 0, J = 0, H = 0, Mi = 0, S = 0;
  char LReste = 0;
  // The final %c exists to catch anything after the seconds. "2024-03-05 14:30:00" fills six
  // values and passes, the same text with a "Z" behind it fills seven, and "2024-03-05" alone
  // fills three; the last two give 0.
  if (std::sscanf(ATexte.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &A, &M, &J, &H, &Mi, &S, &LReste) != 6)
    return 0;
  TDateTime LJour = 0;
  // The pattern checks the shape only. TryEncodeDate refuses days such as 30 February, and the
  // lower bounds matter because %2d also reads a sign, as in "-1".
  if (!TryEncodeDate(A, M, J, LJour) || H < 0 || H > 23 || Mi < 0 || Mi > 59 || S < 0 || S > 59)
    return 0;
  // A date counts days and the time is a fraction of one, so 18:00:00 adds 0.75 to the day.
  return LJour + EncodeTime(H, Mi, S, 0);
}

// Only -1 stands for a count that the card does not carry. 0 is a real count and prints as "0".
std::string TexteNombreCarteIdentite(int32_t ANombre) { return ANombre == -1 ? std::string("-") : std::to_string(ANombre); }

void TCarteIdentiteCP::LireXML(const std::string& ATexte)
{
  if (ATexte.empty())
    return;
  TDocumentXml LDocument;
  try {
    LDocument = LireXmlTexte(ATexte);
  } catch (const EErreurXml&) {
    // The parser's own error is replaced by one fixed message. Errors raised later by LireRacine
    // are outside this try and keep their own text.
    throw Exception(CarteIdentite_RS_ErreurLectureXml.Texte());
  }
  LireRacine(LDocument);
}

void TCarteIdentiteCP::LireRacine(const TDocumentXml& ADocument)
{
  // The leading "/" anchors the search at the top of the document. A document with no root and one
  // whose root has another name end in the same error.
  const xmlNode* LRacine =
    ADocument.Racine() ? TXMLUtils::SelectionnerNoeud(ADocument.Racine(), std::string("/") + CRacineCarteIdentite) : nullptr;
  if (!LRacine)
    throw Exception(CarteIdentite_RS_NoeudRacineInvalide.Texte());
  LireNoeud(LRacine);
}

void TCarteIdentiteCP::LireNoeud(const xmlNode* ARacine)
{
  FVersion = TexteOuDefaut(ARacine, "VERSION", CVersionCarteIdentite);
  // FReferenceClient holds the clear text in both modes: a card in clear takes the element as it
  // stands, the other decodes it first.
  std::string LReference;
  // A missing element gives the word for an absent value, which is no stored form to decode.
  if (!TexteElement(ARacine, "REFERENCECLIENT", LReference))
    LReference = CAucuneValeurCarteIdentite;
  else if (!FEnClair)
    LReference = TypeLoginOffusque::CreateHexa(LReference).ValeurEnClair();
  FReferenceClient = LReference;
  FDateConstruction = DateOuZero(ARacine, "DATECONSTRUCTION");
  FDateEcriture = DateOuZero(ARacine, "DATEECRITURE");
  FNomBaseOriginal = TexteOuDefaut(ARacine, "NOMBASEORIGINAL", CAucuneValeurCarteIdentite);
}

void TCarteIdentiteCP::EcrireCarte(IFormatter* AFormateur)
{
  AFormateur->EcrireDebutSection(CRacineCarteIdentite);
  EcrireElements(AFormateur);
  AFormateur->EcrireFinSection();
}

// Derived cards call this first and then add their sections. FVersion is not written, since
// VERSION is the constant, and SetReferenceClient shows in the output only for a card in clear.
void TCarteIdentiteCP::EcrireElements(IFormatter* AFormateur)
{
  EcrireSectionChaine(AFormateur, "VERSION", CVersionCarteIdentite);
  EcrireSectionDate(AFormateur, "DATECONSTRUCTION", FDateConstruction);
  EcrireSectionDate(AFormateur, "DATEECRITURE", FDateEcriture);
  EcrireSectionChaine(AFormateur, "NOMBASEORIGINAL", FNomBaseOriginal);
  // Without a reference source the obfuscated form carries no customer's reference at all.
  EcrireSectionChaine(AFormateur, "REFERENCECLIENT",
                      FEnClair ? FReferenceClient : TypeLoginOffusque::Create(CAucuneValeurCarteIdentite).ValeurHexa());
}

void TCarteIdentiteHlv::LireNoeud(const xmlNode* ARacine)
{
  // The common fields come first, so they are already read when a count fails to convert.
  TCarteIdentiteCP::LireNoeud(ARacine);
  for (size_t I = 0; I < CNombreNombresCarteIdentite; ++I) {
    std::string LTexte;
    // -1 marks a missing element. A text that is no number raises and stops the loop: with a bad
    // NBCLASSES, counts 0 and 1 are new while those from 2 on keep their earlier values, which are
    // 0 on a card never read.
    FNombres[I] = TexteElement(ARacine, CElementsNombres[I], LTexte) ? StrToInt(LTexte) : -1;
  }
}

void TCarteIdentiteHlv::EcrireElements(IFormatter* AFormateur)
{
  TCarteIdentiteCP::EcrireElements(AFormateur);
  for (size_t I = 0; I < CNombreNombresCarteIdentite; ++I) {
    AFormateur->EcrireDebutSection(CElementsNombres[I]);
    // A missing count is written as its -1 rather than left out, so every element of the table
    // appears in the output.
    AFormateur->EcrireInteger(FNombres[I]);
    AFormateur->EcrireFinSection();
  }
}

int32_t TCarteIdentiteHlv::ValeurDonnee(TypeDonneeQuantitativeBaseHlv ADonnee) const
{
  switch (ADonnee) {
    case DQ_Matieres: return Nombre(NCI_Matieres);
    case DQ_Professeurs: return Nombre(NCI_Profs);
    case DQ_Classes: return Nombre(NCI_Classes);
    case DQ_Parties: return Nombre(NCI_Parties);
    case DQ_Groupes: return Nombre(NCI_Groupes);
    case DQ_Eleves: return Nombre(NCI_Eleves);
    case DQ_ElevesArchives: return Nombre(NCI_AnciensEleves);
    case DQ_Cours: return Nombre(NCI_Cours);
    case DQ_CoursPlaces: return Nombre(NCI_CoursPlaces);
    case DQ_CoursNonPlaces: return Nombre(NCI_CoursNonPlaces);
    case DQ_CoursEnEchec: return Nombre(NCI_CoursEnEchec);
    case DQ_MEFs: return Nombre(NCI_Mefs);
    // Both categories give the same count, because the card holds a single number for them. Adding
    // the two would count it twice.
    case DQ_AbsencesProfesseurs:
    case DQ_AbsencesClasses: return Nombre(NCI_AbsencesRessources);
    case DQ_ConseilsDeClasse: return Nombre(NCI_Conseils);
    case DQ_Rencontres: return Nombre(NCI_Rencontres);
    case DQ_Amenagements: return Nombre(NCI_Amenagements);
    case DQ_Devoirs: return Nombre(NCI_Devoirs);
    case DQ_Notes: return Nombre(NCI_Notes);
    case DQ_Evaluations: return Nombre(NCI_Evaluations);
    case DQ_Validations: return Nombre(NCI_ResultatsEvaluations);
    case DQ_Appreciations: return Nombre(NCI_Appreciations);
    case DQ_CahiersDeTextes: return Nombre(NCI_CahiersDeTextes);
    case DQ_DocumentsJoints: return Nombre(NCI_DocumentsJoints);
    case DQ_Absences: return Nombre(NCI_AbsencesEleves);
    case DQ_Retards: return Nombre(NCI_Retards);
    case DQ_Suivis: return Nombre(NCI_Suivis);
    case DQ_Punitions: return Nombre(NCI_Punitions);
    case DQ_Sanctions: return Nombre(NCI_Sanctions);
    // 0 here means "none", unlike the -1 below, which means "no answer".
    case DQ_QCM:
    case DQ_Corriges:
    case DQ_Orientations:
    case DQ_Stages: return 0;
    // A category added to the enumeration lands here until it gets a case of its own.
    default: return -1;
  }
}

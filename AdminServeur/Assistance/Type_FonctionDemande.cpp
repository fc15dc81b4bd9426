/*
 * Builds the list of topics offered for a support request, according to the running product.
 * GetFonctionsDemandes picks the product's table; FonctionsKlt also filters its rows by country,
 * while Fonctions takes every row it is given. The lists are built anew at each call and keep the
 * order of the rows, which is not that of the codes.
 */
#include "AdminServeur/Assistance/Type_FonctionDemande.h"

#include <initializer_list>

namespace
{
// A row of the timetable product's table: left out in the countries listed, or kept only in
// them.
struct TypeLigneKlt
{
  int32_t Code;
  // A reference to the resource: its text is read only when the list is built.
  const TChaineRessource& Texte;
  // The list does not own its countries: they live as long as the array LLignes it is initialised
  // in, so a row must not be copied out of FonctionsKlt.
  std::initializer_list<TypePaysDistribution> Pays;
  // Reverses the meaning of Pays: true keeps the row only in the countries listed, false leaves it
  // out there.
  bool Seulement;
};

bool RetenuePour(const TypeLigneKlt& ALigne, TypePaysDistribution APays)
{
  // For the STSWEB row, FRANCE is listed and Seulement is true, so the row is kept; ITALIE is not
  // listed, so it is left out. An empty list with false keeps the row everywhere, but with true it
  // would keep it nowhere.
  bool LCite = false;
  for (TypePaysDistribution P : ALigne.Pays)
    LCite = LCite || P == APays;
  return ALigne.Seulement ? LCite : !LCite;
}

TypeFonctionsDemandesWDI FonctionsKlt(TypePaysDistribution APays)
{
  // For USA, the rows 29, 34, 267 and 992 go and seven of the eleven remain; for FRANCE all eleven
  // remain.
  const TypeLigneKlt LLignes[] = {
    {29, Type_FonctionDemande_RS_FonctionPrerentree, {PAYSBAS, CANADA, USA}, false},
    {30, Type_FonctionDemande_RS_FonctionEmploiDuTemps, {}, false},
    {31, Type_FonctionDemande_RS_FonctionGestionSemAbs, {}, false},
    {32, Type_FonctionDemande_RS_FonctionRencontresRespProf, {}, false},
    {33, Type_FonctionDemande_RS_FonctionConseilsDeClasse, {CANADA}, false},
    {34, Type_FonctionDemande_RS_FonctionSTSWEB, {FRANCE, BELGIQUE}, true},
    {991, Type_FonctionDemande_RS_FonctionCommunication, {}, false},
    {267, Type_FonctionDemande_RS_FonctionConnecteBREVANE, {ITALIE, BELGIQUE, PAYSBAS, CANADA, USA}, false},
    {992, Type_FonctionDemande_RS_FonctionLiensAppTiers, {PAYSBAS, USA}, false},
    {993, Type_FonctionDemande_RS_FonctionDroitsUtilisateurs, {}, false},
    {913, Type_FonctionDemande_RS_FonctionAutre, {}, false},
  };
  TypeFonctionsDemandesWDI LRes;
  for (const TypeLigneKlt& L : LLignes)
    if (RetenuePour(L, APays))
      LRes.push_back(TypeFonctionDemandeWDI::Create(L.Code, L.Texte.Texte()));
  return LRes;
}

// A row that applies in all countries.
struct TypeLigne
{
  int32_t Code;
  const TChaineRessource& Texte;
};

// The rows are temporaries of the calling expression; only codes and texts are copied out, so
// nothing refers to them afterwards.
TypeFonctionsDemandesWDI Fonctions(std::initializer_list<TypeLigne> ALignes)
{
  TypeFonctionsDemandesWDI LRes;
  for (const TypeLigne& L : ALignes)
    LRes.push_back(TypeFonctionDemandeWDI::Create(L.Code, L.Texte.Texte()));
  return LRes;
}
}  // namespace

TypeFonctionsDemandesWDI GetFonctionsDemandes(const IPtr<IInformationApplication>& AInformation)
{
  if (!AInformation)
    return {};
  // The country is asked for only in the PVN_KLT case; the other tables do not depend on it.
  switch (AInformation->GetProduit()) {
    case PVN_KLT: return FonctionsKlt(AInformation->GetPaysDistribution());
    // These codes belong to this product alone: FonctionCommunication is 247 here, 991 for PVN_KLT
    // and 1023 for PVN_BREVANEJNV. A row copied from another table needs its own code.
    case PVN_BREVANE:
      return Fonctions({{16, Type_FonctionDemande_RS_FonctionRessources},
                        {17, Type_FonctionDemande_RS_FonctionCahierDeTextes},
                        {18, Type_FonctionDemande_RS_FonctionQCM},
                        {19, Type_FonctionDemande_RS_FonctionNotes},
                        {20, Type_FonctionDemande_RS_FonctionCompetences},
                        {21, Type_FonctionDemande_RS_FonctionBulletins},
                        {22, Type_FonctionDemande_RS_FonctionResultats},
                        {23, Type_FonctionDemande_RS_FonctionAbsences},
                        {24, Type_FonctionDemande_RS_FonctionSanctions},
                        {25, Type_FonctionDemande_RS_FonctionStages},
                        {247, Type_FonctionDemande_RS_FonctionCommunication},
                        {28, Type_FonctionDemande_RS_FonctionStatistiques},
                        {232, Type_FonctionDemande_RS_FonctionLiensAppTiers},
                        {274, Type_FonctionDemande_RS_FonctionDroitsUtilisateurs},
                        {275, Type_FonctionDemande_RS_FonctionDemiPension},
                        {262, Type_FonctionDemande_RS_FonctionHebergement},
                        {9, Type_FonctionDemande_RS_FonctionBrevanePointNet},
                        {910, Type_FonctionDemande_RS_FonctionAutre}});
    case PVN_BREVANEJNV:
      return Fonctions({{1005, Type_FonctionDemande_RS_FonctionRessources},
                        {1052, Type_FonctionDemande_RS_FonctionEmploiDuTemps},
                        {1053, Type_FonctionDemande_RS_FonctionEnseignement},
                        {1011, Type_FonctionDemande_RS_FonctionEvaluations},
                        {1018, Type_FonctionDemande_RS_FonctionVieScolaire},
                        {1023, Type_FonctionDemande_RS_FonctionCommunication},
                        {1079, Type_FonctionDemande_RS_FonctionConsoleIEN},
                        {1080, Type_FonctionDemande_RS_FonctionConsoleMairie},
                        {1081, Type_FonctionDemande_RS_FonctionAutre}});
    // A product without a table gets an empty list, the same answer as a nil AInformation; a new
    // product needs its own case here.
    default: return {};
  }
}

/*
 * Keeps a list of IP blocks together with a count, a name and a hint per block, held at the same
 * index as the block. An edit runs a modal dialog, merges its answer into the list and rebuilds
 * the texts; a deletion takes one element out of each vector instead. Row lookups go through
 * BlocDeLigne and rely on the count and the texts, so ConstruireDonneesAffichage has to run after
 * BlocsIp is assigned directly.
 */
#include "AdminServeur/Fenetre/EditionBlocsIp.h"

#include "AdminServeur/Fenetre/FicheAjoutePlageIP.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"

void TypeEditionBlocsIp::ConstruireDonneesAffichage()
{
  NombreBlocsIp = static_cast<int32_t>(BlocsIp.size());
  NomsBlocsIp.clear();
  HintsBlocsIp.clear();
  NomsBlocsIp.reserve(BlocsIp.size());
  HintsBlocsIp.reserve(BlocsIp.size());
  for (const TypeBlocIp& LBloc : BlocsIp) {
    NomsBlocsIp.push_back(BlocIpVersTexte(LBloc));
    HintsBlocsIp.push_back(DescriptionBlocIp(LBloc));
  }
}

bool TypeEditionBlocsIp::EditerBlocIp(TComponent* AParent, int AIndex)
{
  // The count can differ from BlocsIp until the texts are rebuilt, so both limits are tested
  // before the index is used.
  const bool LIndexValide = AIndex >= 0 && AIndex < NombreBlocsIp && static_cast<size_t>(AIndex) < BlocsIp.size();
  TObjetPossede<TFicheAjoutePlageIP> LFiche = CreerPossede<TFicheAjoutePlageIP>(AParent);
  if (LIndexValide)
    LFiche->ChargerBloc(BlocsIp[static_cast<size_t>(AIndex)]);
  if (LFiche->ShowModal() != mrOk)
    return false;
  // Enter may reach Valider while it is disabled: an empty answer must not cost the edited block.
  if (!LFiche->ADesBlocs())
    return false;
  // Worked on a copy: a failure leaves the list as it was.
  std::vector<TypeBlocIp> LBlocs = BlocsIp;
  if (LIndexValide)
    LBlocs.erase(LBlocs.begin() + AIndex);
  LFiche->AjouterBlocs(LBlocs);
  BlocsIp = std::move(LBlocs);
  ConstruireDonneesAffichage();
  return true;
}

int32_t TypeEditionBlocsIp::BlocDeLigne(int32_t ARow, int32_t AFixedRows) const
{
  // With one fixed row and two blocks, rows 1 and 2 give blocks 0 and 1; row 3 gives 2, which is
  // past the end, hence -1.
  const int32_t LBloc = ARow - AFixedRows;
  if (LBloc < 0 || LBloc >= NombreBlocsIp || static_cast<size_t>(LBloc) >= NomsBlocsIp.size())
    return -1;
  return LBloc;
}

std::string TypeEditionBlocsIp::NomDeLigne(int32_t ARow, int32_t AFixedRows) const
{
  const int32_t LBloc = BlocDeLigne(ARow, AFixedRows);
  return LBloc >= 0 ? NomsBlocsIp[static_cast<size_t>(LBloc)] : std::string();
}

std::string TypeEditionBlocsIp::HintDeLigne(int32_t ARow, int32_t AFixedRows) const
{
  const int32_t LBloc = BlocDeLigne(ARow, AFixedRows);
  return LBloc >= 0 && static_cast<size_t>(LBloc) < HintsBlocsIp.size() ? HintsBlocsIp[static_cast<size_t>(LBloc)] : std::string();
}

void TypeEditionBlocsIp::SupprimerBlocIp(int AIndex)
{
  if (AIndex < 0 || AIndex >= NombreBlocsIp)
    return;
  const auto i = static_cast<size_t>(AIndex);
  if (i < BlocsIp.size())
    BlocsIp.erase(BlocsIp.begin() + AIndex);
  --NombreBlocsIp;
  if (i < NomsBlocsIp.size())
    NomsBlocsIp.erase(NomsBlocsIp.begin() + AIndex);
  if (i < HintsBlocsIp.size())
    HintsBlocsIp.erase(HintsBlocsIp.begin() + AIndex);
}

std::string TypeEditionBlocsIp::DescriptionBlocIp(const TypeBlocIp& ABloc)
{
  const std::string LDebut = AdresseIPVersTexte(ABloc.Plage.Debut, CFormatIPv6Complet);
  if (ABloc.NombreBits == static_cast<int>(ABloc.Plage.Debut.size()) * 8)
    return Format(EditionBlocsIp_RS_UniquementAdresse_S.Texte(), {LDebut});
  return Format(EditionBlocsIp_RS_AdressesDeA_SS.Texte(), {LDebut, AdresseIPVersTexte(ABloc.Plage.Fin, CFormatIPv6Complet)});
}

#pragma once
// An editable list of IPv4 or IPv6 address blocks (the allowed or refused addresses of the
// security and remote-administration pages) with the texts a page shows for it: one name and
// one hint per block, rebuilt after every change.
//
//   TypeEditionBlocsIp LListe;
//   LListe.BlocsIp = LParametres.BlocsAutorises;
//   LListe.ConstruireDonneesAffichage();
//   if (LListe.EditerBlocIp(LFiche, LIndex))   // an index outside the list adds
//     EnvoyerBlocs(LListe.BlocsIp);
//
// Main thread only (the edit opens a modal dialog).

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/AdresseIp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TComponent;

VN_RESOURCESTRING(EditionBlocsIp_RS_UniquementAdresse_S, "Uniquement l'adresse IP %s");
VN_RESOURCESTRING(EditionBlocsIp_RS_AdressesDeA_SS, "Adresses IP de %0:s à %1:s");
// The creation row and the column title of the lists of blocks.
VN_RESOURCESTRING(EditionBlocsIp_RS_AjouterBlocIp, "Ajouter un bloc d'adresses IP");
VN_RESOURCESTRING(EditionBlocsIp_RS_BlocsIp, "Bloc d'adresses IP");

struct TypeEditionBlocsIp
{
  // Ordered by first address, free of overlaps.
  std::vector<TypeBlocIp> BlocsIp;
  // The number of blocks the texts below were built for.
  int32_t NombreBlocsIp = 0;
  // Per block: its text, first address in compressed form + "/" + prefix length.
  std::vector<std::string> NomsBlocsIp;
  // Per block: its description (DescriptionBlocIp).
  std::vector<std::string> HintsBlocsIp;

  void ConstruireDonneesAffichage();
  // Opens the entry dialog owned by AParent, loaded with the block AIndex when
  // 0 <= AIndex < NombreBlocsIp (that block is replaced), empty otherwise (the blocks are added).
  // On Valider the dialog's blocks are merged into BlocsIp and the texts rebuilt; true then.
  // Cancelled: nothing changes, false.
  bool EditerBlocIp(TComponent* AParent, int AIndex);
  // Removes the block AIndex with its texts; an index outside the list does nothing.
  void SupprimerBlocIp(int AIndex);

  // The block that row ARow of a list with AFixedRows fixed rows shows; -1 for none (the title,
  // the creation row).
  int32_t BlocDeLigne(int32_t ARow, int32_t AFixedRows) const;
  // That block's name and description; empty for a row that shows none.
  std::string NomDeLigne(int32_t ARow, int32_t AFixedRows) const;
  std::string HintDeLigne(int32_t ARow, int32_t AFixedRows) const;

  // "Uniquement l'adresse IP …" for a single address, else "Adresses IP de … à …", the addresses
  // in full form.
  static std::string DescriptionBlocIp(const TypeBlocIp& ABloc);
};

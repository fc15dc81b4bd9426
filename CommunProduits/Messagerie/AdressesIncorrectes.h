#pragma once
// The addresses to which a managed server could not deliver, as GetAdressesIncorrectes gives
// them: entries one after the other until the end of the bytes, each a 32-bit value (ignored),
// the address and the message the server received for it, written by the binary formatter in
// UTF-8.
//
//   for (const TypeAdresseIncorrecte& A : LireAdressesIncorrectes(LService->GetAdressesIncorrectes()))
//     ... A.Adresse, A.Message
//
// The bytes come from a server: reading never goes past them, and an entry cut short raises the
// formatter's read error ("Erreur de lecture du flux") instead of giving half an entry.

#include <cstdint>
#include <string>
#include <vector>

struct TypeAdresseIncorrecte
{
  std::string Adresse;
  std::string Message;
  bool operator==(const TypeAdresseIncorrecte&) const = default;
};

// Empty for empty bytes: no mail went to a rejected address.
std::vector<TypeAdresseIncorrecte> LireAdressesIncorrectes(const std::vector<uint8_t>& AOctets);
// The bytes that LireAdressesIncorrectes reads back, each entry's value being AValeur.
std::vector<uint8_t> EcrireAdressesIncorrectes(const std::vector<TypeAdresseIncorrecte>& AAdresses, uint32_t AValeur = 0);

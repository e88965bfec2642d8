-- The breed catalogue's short name, and the saved query through which every reader takes
-- an animal's breed composition (after the catalogue and RazaAnimales exist).
ALTER TABLE Razas ADD COLUMN NombreCorto VARCHAR(50) COLLATE NOCASE_ES;

-- One row per RazaAnimales row, kept when a slot's breed is not in the catalogue (its
-- names then NULL). Some readers take the columns by position: IDAnimal, then per slot
-- the breed, numerator, denominator, full name, short name.
CREATE VIEW cns_Razas AS
SELECT RazaAnimales.IDAnimal AS IDAnimal,
       RazaAnimales.IDRaza1 AS IDRaza1, RazaAnimales.Num1 AS Num1, RazaAnimales.Den1 AS Den1,
       Razas.Nombre AS "Razas.Nombre", Razas.NombreCorto AS "Razas.NombreCorto",
       RazaAnimales.IDRaza2 AS IDRaza2, RazaAnimales.Num2 AS Num2, RazaAnimales.Den2 AS Den2,
       Razas_1.Nombre AS "Razas_1.Nombre", Razas_1.NombreCorto AS "Razas_1.NombreCorto",
       RazaAnimales.IDRaza3 AS IDRaza3, RazaAnimales.Num3 AS Num3, RazaAnimales.Den3 AS Den3,
       Razas_2.Nombre AS "Razas_2.Nombre", Razas_2.NombreCorto AS "Razas_2.NombreCorto",
       RazaAnimales.IDRaza4 AS IDRaza4, RazaAnimales.Num4 AS Num4, RazaAnimales.Den4 AS Den4,
       Razas_3.Nombre AS "Razas_3.Nombre", Razas_3.NombreCorto AS "Razas_3.NombreCorto"
FROM RazaAnimales
LEFT JOIN Razas ON Razas.IDRaza = RazaAnimales.IDRaza1
LEFT JOIN Razas AS Razas_1 ON Razas_1.IDRaza = RazaAnimales.IDRaza2
LEFT JOIN Razas AS Razas_2 ON Razas_2.IDRaza = RazaAnimales.IDRaza3
LEFT JOIN Razas AS Razas_3 ON Razas_3.IDRaza = RazaAnimales.IDRaza4;

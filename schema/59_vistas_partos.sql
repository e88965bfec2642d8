-- What the animal card's calving panel lists of a female's heats, services and palpations,
-- with the bull's name and breed, the person responsible and the finding texts. Plain
-- column names; the panel reads them by name.
CREATE VIEW cns_CaloresServicios AS
SELECT cs.IDAnimal AS IDAnimal,
       cs.Fecha AS Fecha,
       cs.EsServicio AS EsServicio,
       cs.EsTransferencia AS EsTransferencia,
       mg.Nombre AS MadreGenetica,
       toro.Nombre AS NombreToro,
       ra.Num1 AS Num1, ra.Den1 AS Den1, r1.NombreCorto AS NombreCorto1,
       ra.Num2 AS Num2, ra.Den2 AS Den2, r2.NombreCorto AS NombreCorto2,
       ra.Num3 AS Num3, ra.Den3 AS Den3, r3.NombreCorto AS NombreCorto3,
       ra.Num4 AS Num4, ra.Den4 AS Den4, r4.NombreCorto AS NombreCorto4,
       e.Nombre AS NombreEmpleado
FROM CaloresServicios cs
LEFT JOIN Animales toro ON toro.IDAnimal = cs.IDToro AND cs.IDToro <> 0
LEFT JOIN Animales mg ON mg.IDAnimal = cs.IDMadreGenetica AND cs.IDMadreGenetica <> 0
LEFT JOIN RazaAnimales ra ON ra.IDAnimal = cs.IDToro AND cs.IDToro <> 0
LEFT JOIN Razas r1 ON r1.IDRaza = ra.IDRaza1
LEFT JOIN Razas r2 ON r2.IDRaza = ra.IDRaza2
LEFT JOIN Razas r3 ON r3.IDRaza = ra.IDRaza3
LEFT JOIN Razas r4 ON r4.IDRaza = ra.IDRaza4
LEFT JOIN ListaEmpleados e ON e.IDEmpleado = cs.IDEmpleado;

-- The four findings in the panel's column order: right ovary (IDHallazgoOvarico), left
-- ovary (IDHallazgoUtero), uterus (IDHallazgoCervix), secretion (IDHallazgoSecrecion).
CREATE VIEW cns_Palpaciones AS
SELECT p.IDAnimal AS IDAnimal,
       p.Fecha AS Fecha,
       p.DiasGestacion AS DiasGestacion,
       p.FechaPartoEsperado AS FechaPartoEsperado,
       p.EstimarPorPalpacion AS EstimarPorPalpacion,
       h1.Descripcion AS HallazgoOvarioDerecho,
       h2.Descripcion AS HallazgoOvarioIzquierdo,
       h3.Descripcion AS HallazgoUtero,
       h4.Descripcion AS HallazgoSecrecion,
       p.Tratamiento AS Tratamiento
FROM Palpaciones p
LEFT JOIN ListaHallazgos h1 ON h1.IDHallazgo = p.IDHallazgoOvarico
LEFT JOIN ListaHallazgos h2 ON h2.IDHallazgo = p.IDHallazgoUtero
LEFT JOIN ListaHallazgos h3 ON h3.IDHallazgo = p.IDHallazgoCervix
LEFT JOIN ListaHallazgos h4 ON h4.IDHallazgo = p.IDHallazgoSecrecion;

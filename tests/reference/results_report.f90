! Reference output of the results report writers for the fixtures of
! tests/report/results_report_layout_test.cpp: Table L, the Table M headings, the per-pile
! sections, the along-pile extremes, the pile results work file, the extreme tables over all
! piles and the envelope reports, for a group of two piles. Every line is written here with its
! report layout executed by gfortran and the cell writers written out below; the extremes, the
! envelopes and the tables read back from the work file are worked out here independently.
! make_results_fixtures.sh runs it and keeps its files as fixtures.
! The fixture values (module fixture) must match tests/report/report_fixture.h.
module cells
  implicit none
contains
  ! A real in w columns with d decimals near 1, the form chosen by its magnitude.
  subroutine rc(u, w, d, v)
    integer, intent(in) :: u, w, d
    double precision, intent(in) :: v
    character(len=32) :: f
    real :: lo, hi
    integer :: k, n
    if (v == 0.0d0 .or. abs(v) < 1.0d-50) then
      write(f, '(A,I0,A,I0,A)') '(F', w, '.', d, ')'
      write(u, f, advance='no') 0.0d0
      return
    end if
    lo = 10.0**(3 - d)
    hi = 10.0**d
    if (abs(v) <= lo .or. abs(v) >= hi) then
      write(f, '(A,I0,A,I0,A)') '(1P,E', w, '.', d, ')'
    else
      k = int(log10(abs(v)))
      if (k < 0) k = k - 1
      n = d - k
      if (n > d + 2) then
        write(f, '(A,I0,A,I0,A)') '(1P,E', w, '.', d, ')'
      else
        write(f, '(A,I0,A,I0,A)') '(F', w, '.', n, ')'
      end if
    end if
    write(u, f, advance='no') v
  end subroutine
  subroutine bl(u, n)
    integer, intent(in) :: u, n
    if (n > 0) write(u, '(A)', advance='no') repeat(' ', n)
  end subroutine
  subroutine ic(u, w, i)
    integer, intent(in) :: u, w, i
    character(len=16) :: f
    write(f, '(A,I0,A)') '(I', w, ')'
    write(u, f, advance='no') i
  end subroutine
  subroutine tx(u, s)
    integer, intent(in) :: u
    character(len=*), intent(in) :: s
    write(u, '(A)', advance='no') s
  end subroutine
  subroutine el(u)
    integer, intent(in) :: u
    write(u, '(A)') ' '
  end subroutine
end module cells

! The fixture: two piles (4 increments over 240, 3 increments over 150), node values by formula.
module fixture
  implicit none
  integer, parameter :: npile = 2
  integer, parameter :: ninc(2) = (/4, 3/)
  double precision, parameter :: plen(2) = (/240d0, 150d0/)
  double precision, parameter :: base(13) = (/0.5d0, -0.25d0, 1.5d5, -2.5d4, 1200d0, -340d0, &
      15.5d0, -7.25d0, 2500d0, 3.0d10, 1.5d10, 0.35d0, 0.125d0/)
  double precision, parameter :: pat(0:4) = (/1.0d0, -0.5d0, 1.0d0, -2.0d0, 0.75d0/)
  double precision, parameter :: tb(13) = (/0.012d0, -0.034d0, 0.056d0, -1.2d-3, 2.3d-4, &
      -3.4d-5, 1.5d5, -2.5d3, 3.5d3, -4.5d4, 5.5d5, -6.5d5, 1.25d3/)
  double precision, parameter :: capload(6) = (/1.0d5, -2.5d4, 3.75d3, -1.2d6, 4.5d5, 2.25d4/)
  double precision, parameter :: capdisp(6) = (/0.0123d0, -0.456d0, 0.0789d0, -1.5d-4, 2.5d-5, &
      3.25d-3/)
  character(len=2) :: lu
  character(len=3) :: fu3
  character(len=4) :: fu4
  character(len=3), parameter :: ru = 'RAD'
contains
  subroutine set_units(code)
    integer, intent(in) :: code
    if (code == 1) then
      lu = 'IN'; fu3 = 'LBS'; fu4 = ' LBS'
    else
      lu = ' M'; fu3 = ' KN'; fu4 = '  KN'
    end if
  end subroutine

  ! Item i (1..13) at node k of pile g in analysis a.
  double precision function nodev(a, g, k, i)
    integer, intent(in) :: a, g, k, i
    double precision :: v
    if (i == 10 .or. i == 11) then
      v = base(i)
    else
      v = base(i) * pat(mod(k + i + g, 5))
    end if
    if (k == ninc(g) .and. (i == 3 .or. i == 4)) v = 0.0d0
    if (k == ninc(g) .and. i == 6) v = -4.0d-15
    if (g == 2 .and. k == 0 .and. i == 2) v = 0.0d0
    if (a == 2) then
      if (i <= 9) then
        v = v * (-0.5d0)
      else if (i <= 11) then
        v = v * 0.5d0
      else
        v = v * 1.5d0
      end if
    end if
    nodev = v
  end function

  ! Pile-top value j (1..13: six displacements, six forces, stress) of pile g in analysis a.
  double precision function topv(a, g, j, local)
    integer, intent(in) :: a, g, j
    logical, intent(in) :: local
    double precision :: v
    if (local) then
      if (j == 1) then
        v = tb(j)
      else if (g == 1) then
        v = tb(j) * (-0.5d0)
      else
        v = tb(j) * 2.0d0
      end if
    else
      if (j == 3 .or. j == 13) then
        v = tb(j)
      else if (g == 1) then
        v = tb(j) * 1.25d0
      else
        v = tb(j) * 0.75d0
      end if
    end if
    if (a == 2) then
      if (j == 13) then
        v = v * 2.0d0
      else
        v = v * (-0.5d0)
      end if
    end if
    topv = v
  end function

  subroutine cap_values(a, load, disp)
    integer, intent(in) :: a
    double precision, intent(out) :: load(6), disp(6)
    load = capload
    disp = capdisp
    if (a == 2) then
      load = load * (-0.5d0)
      load(1) = capload(1) * 2.0d0
      disp = disp * (-0.5d0)
    end if
  end subroutine
end module fixture

module writers
  use cells
  use fixture
  implicit none
  integer, parameter :: urep = 21, usum = 22, ures = 23, urun = 24, usta = 25, uwrk = 26
  character(len=64) :: workname
  ! Envelopes: pile tops (13 global, 13 local), nodes (11 items, 4 resultants, 2 ratios), cap.
  double precision :: etmin(26, npile), etmax(26, npile)
  double precision :: enmin(17, 0:100, npile), enmax(17, 0:100, npile)
  double precision :: eload(6, 2), edisp(6, 2)
contains
  subroutine cap_lines(u, margin, w, d, load, disp)
    integer, intent(in) :: u, margin, w, d
    double precision, intent(in) :: load(6), disp(6)
    write(u, "(/,/,/,5X,'* TABLE L *   COMPUTATION ON PILE CAP')")
    write(u, "(/,/,5X,'* EQUIVALENT CONC. LOAD AT ORIGIN *')")
    write(u, "(/,/,11X,'VERT. LOAD,',A4,4X,'HOR. LOAD Y,',A4,3X,'HOR. LOAD Z,',A4)") fu4, fu4, fu4
    call three(u, margin, w, d, load(1:3))
    write(u, "(/,10X,'MOMENT X ,',A2,A1,A3,4X,'MOMENT Y,',A2,A1,A3,4X,'MOMENT Z,',A2,A1,A3)") &
      lu, '-', fu3, lu, '-', fu3, lu, '-', fu3
    call three(u, margin, w, d, load(4:6))
    write(u, "(/,/,5X,'* DISPLACEMENT OF GROUPED PILE ','FOUNDATION AT ORIGIN *')")
    write(u, "(/,/,10X,'  VERTICAL ,',A2,6X,'HORIZONTAL Y,',A2,5X,'HORIZONTAL Z,',A2)") lu, lu, lu
    call three(u, margin, w, d, disp(1:3))
    write(u, "(/,10X,'ANGLE ROT. X,',A3,4X,'ANGLE ROT. Y,',A3,4X,'ANGLE ROT. Z,',A3)") ru, ru, ru
    call three(u, margin, w, d, disp(4:6))
  end subroutine

  subroutine three(u, margin, w, d, v)
    integer, intent(in) :: u, margin, w, d
    double precision, intent(in) :: v(3)
    integer :: i
    call bl(u, margin)
    do i = 1, 3
      call rc(u, w, d, v(i))
    end do
    call el(u)
  end subroutine

  subroutine cap_table(load, disp, envelope)
    double precision, intent(in) :: load(6), disp(6)
    logical, intent(in) :: envelope
    integer :: i
    if (envelope) then
      call cap_lines(urep, 8, 18, 5, load, disp)
      call cap_lines(usum, 5, 19, 4, load, disp)
    else
      call cap_lines(urep, 5, 19, 5, load, disp)
      call cap_lines(usum, 5, 19, 5, load, disp)
    end if
    write(ures, "(5X,'* TABLE L *   COMPUTATION ON PILE CAP')")
    write(ures, "('* EQUIVALENT CONC. LOAD AT ORIGIN *')")
    do i = 1, 6
      call rc(ures, 18, 8, load(i)); call bl(ures, 5)
    end do
    call el(ures)
    write(ures, "('* DISPLACEMENT OF PILE CAP AT ORIGIN *')")
    do i = 1, 6
      call rc(ures, 18, 8, disp(i)); call bl(ures, 5)
    end do
    call el(ures)
  end subroutine

  subroutine table_m(popt, always)
    integer, intent(in) :: popt
    logical, intent(in) :: always
    if (always .or. popt /= 0) then
      write(urep, "(/,/,/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
      write(usum, "(/,/,/,5X,'* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
    end if
    write(ures, "('* TABLE M *   COMPUTATION ON INDIVIDUAL PILE')")
  end subroutine

  integer function pstep(pint, n)
    integer, intent(in) :: pint, n
    if (pint <= 0) then
      pstep = 0
    else
      pstep = min(pint, n)
    end if
  end function

  subroutine topline(v, n)
    integer, intent(in) :: n
    double precision, intent(in) :: v(n)
    integer :: i
    call bl(urep, 3)
    do i = 1, n
      call rc(urep, 13, 4, v(i))
    end do
    call el(urep)
  end subroutine

  subroutine along_heading(u, comb)
    integer, intent(in) :: u
    logical, intent(in) :: comb
    if (comb) then
      write(u, "(/,7X,'     X    ',2X,'      DEFLECTION      ',2X,'    BENDING MOMENT    ',2X,'      SHEAR FORCE     ',2X,'     SOIL REACTION    ',2X,'   TOTAL  ',2X,'  FLEXURAL RIGIDITY   ',2X,'    DEMAND/CAPACITY   ',/,7X,'          ',2X,'   y-DIR       z-DIR  ',2X,'   z-DIR       y-DIR  ',2X,'   y-DIR       z-DIR  ',2X,'   y-DIR       z-DIR  ',2X,'  STRESS  ',2X,'   z-DIR       y-DIR  ',2X,'  BENDING      SHEAR  ',/,7X,4X,A2,4X,2X,4X,A2,10X,A2,4X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,4X,A3,9X,A3,3X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,1X,A3,A1,A2,A2,A1,2X,1X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,7X,'**********',2X,'**********  **********',2X,'**********  **********',2X,'**********  **********',2X,'**********  **********',2X,'**********',2X,'**********  **********',2X,'**********  **********')") &
        lu, lu, lu, fu3, '-', lu, fu3, '-', lu, fu3, fu3, fu3, '/', lu, fu3, '/', lu, &
        fu3, '/', lu, '**', '2', fu3, '-', lu, '**', '2', fu3, '-', lu, '**', '2'
    else
      write(u, "(/,7X,'     X    ',2X,'      DEFLECTION      ',2X,'    BENDING MOMENT    ',2X,'      SHEAR FORCE     ',2X,'     SOIL REACTION    ',2X,'   TOTAL  ',2X,'  FLEXURAL RIGIDITY   ',/,7X,'          ',2X,'   y-DIR       z-DIR  ',2X,'   z-DIR       y-DIR  ',2X,'   y-DIR       z-DIR  ',2X,'   y-DIR       z-DIR  ',2X,'  STRESS  ',2X,'   z-DIR       y-DIR  ',/,7X,4X,A2,4X,2X,4X,A2,10X,A2,4X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,4X,A3,9X,A3,3X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,1X,A3,A1,A2,A2,A1,2X,1X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,7X,'**********',2X,'**********  **********',2X,'**********  **********',2X,'**********  **********',2X,'**********  **********',2X,'**********',2X,'**********  **********')") &
        lu, lu, lu, fu3, '-', lu, fu3, '-', lu, fu3, fu3, fu3, '/', lu, fu3, '/', lu, &
        fu3, '/', lu, '**', '2', fu3, '-', lu, '**', '2', fu3, '-', lu, '**', '2'
    end if
  end subroutine

  ! The section of pile g: report per print option, results data, work file records 1 to 4.
  subroutine pile_section(g, h, n, gtop, ltop, nodes, res, envelope, popt, pint, comb)
    integer, intent(in) :: g, n, popt, pint
    double precision, intent(in) :: h, gtop(13), ltop(13), nodes(13, 0:n), res(4, 0:n)
    logical, intent(in) :: envelope, comb
    integer :: k, i, step, items
    items = 11
    if (comb) items = 13
    if (popt > 0) then
      write(urep, "(/,/,7X,'* PILE GROUP *',I6)") g
      write(urep, "(/,/,8X,'* PILE TOP DISPLACEMENTS AND REACTIONS *',/)")
      write(urep, "(/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,'---------------------------------------',/)")
      write(urep, "(/,5X,' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'DISP. Z,',A2,3X,'ROT. X,',A3,3X,'ROT. Y,',A3,3X,'ROT. Z,',A3,2X)") &
        lu, lu, lu, ru, ru, ru
      call topline(gtop(1:6), 6)
      write(urep, "(/,5X,' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'FOR. Z,',A3,2X,'MOM X,',A3,A1,A2,1X,'MOM Y,',A3,A1,A2,1X,'MOM Z,',A3,A1,A2)") &
        fu3, fu3, fu3, fu3, '-', lu, fu3, '-', lu, fu3, '-', lu
      call topline(gtop(7:12), 6)
      write(urep, "(/,5X,'STR,',A3,A1,A2,A2,A1)") fu3, '/', lu, '**', '2'
      call topline(gtop(13:13), 1)
      write(urep, "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,'---------------------------------------',/)")
      write(urep, "(/,5X,' DISP. x,',A2,3X,'DISP. y,',A2,3X,'DISP. z,',A2,3X,'ROT. x,',A3,3X,'ROT. y,',A3,3X,'ROT. z,',A3,2X)") &
        lu, lu, lu, ru, ru, ru
      call topline(ltop(1:6), 6)
      write(urep, "(/,5X,'  AXIAL,',A3,3X,'LAT. y,',A3,3X,'LAT. z,',A3,2X,'MOM x,',A3,A1,A2,1X,'MOM y,',A3,A1,A2,1X,'MOM z,',A3,A1,A2)") &
        fu3, fu3, fu3, fu3, '-', lu, fu3, '-', lu, fu3, '-', lu
      call topline(ltop(7:12), 6)
      write(urep, "(/,5X,'STR,',A3,A1,A2,A2,A1)") fu3, '/', lu, '**', '2'
      call topline(ltop(13:13), 1)
    end if
    if (popt > 1) then
      write(urep, "(/,/,8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ',/)")
      call along_heading(urep, comb)
      step = pstep(pint, n)
      k = 0
      do
        call bl(urep, 5)
        call rc(urep, 12, 4, k * h)
        do i = 1, items
          call rc(urep, 12, 4, nodes(i, k))
        end do
        call el(urep)
        if (step == 0) exit
        k = k + step
        if (k > n) exit
      end do
    end if
    write(ures, "('* PILE GROUP *',I6)") g
    write(ures, "(7X,'* PILE TOP DISP. AND REACT. GLOBAL')")
    call topdata(gtop, envelope)
    write(ures, "(7X,'* PILE TOP DISP. AND REACT. LOCAL')")
    call topdata(ltop, envelope)
    write(ures, "(8X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')")
    do k = 0, n
      call bl(ures, 6)
      call rc(ures, 16, 8, k * h)
      do i = 1, 11
        call rc(ures, 16, 8, nodes(i, k))
      end do
      if (envelope) then
        do i = 1, 4
          call rc(ures, 16, 8, res(i, k))
        end do
      end if
      if (comb) then
        call rc(ures, 16, 8, nodes(12, k))
        call rc(ures, 16, 8, nodes(13, k))
      end if
      call el(ures)
    end do
    write(uwrk, "(5X,I6,6X,1P,6(G12.5,2X))") g, gtop(1:6)
    write(uwrk, "(5X,I6,6X,1P,3(G12.5,2X),3(G12.5,2X),G12.5)") g, gtop(7:13)
    write(uwrk, "(5X,I6,6X,1P,6(G12.5,2X))") g, ltop(1:6)
    write(uwrk, "(5X,I6,6X,1P,3(G12.5,2X),3(G12.5,2X),G12.5)") g, ltop(7:13)
  end subroutine

  subroutine topdata(v, envelope)
    double precision, intent(in) :: v(13)
    logical, intent(in) :: envelope
    integer :: i
    if (.not. envelope) then
      call bl(ures, 3)
      do i = 1, 13
        call rc(ures, 17, 8, v(i))
      end do
    else
      call bl(ures, 5)
      do i = 1, 6
        call rc(ures, 15, 8, v(i)); call bl(ures, 2)
      end do
      call bl(ures, 5)
      do i = 7, 12
        call rc(ures, 15, 8, v(i)); call bl(ures, 2)
      end do
      call rc(ures, 15, 8, v(13))
    end if
    call el(ures)
  end subroutine

  ! Records 5 to 8: minima and maxima along the pile, first node wins ties.
  subroutine along_extremes(g, n, h, nodes)
    integer, intent(in) :: g, n
    double precision, intent(in) :: h, nodes(13, 0:n)
    double precision :: vmin(13), vmax(13), xmin(13), xmax(13)
    integer :: k, i
    vmin = nodes(:, 0); vmax = nodes(:, 0); xmin = 0d0; xmax = 0d0
    do k = 1, n
      do i = 1, 13
        if (nodes(i, k) < vmin(i)) then
          vmin(i) = nodes(i, k); xmin(i) = k * h
        end if
        if (nodes(i, k) > vmax(i)) then
          vmax(i) = nodes(i, k); xmax(i) = k * h
        end if
      end do
    end do
    write(uwrk, "(1X,I8,2X,13E11.3)") g, vmin
    write(uwrk, "(1X,4X,'x(',A2,')',3X,13(F9.2,2X))") lu, xmin
    write(uwrk, "(1X,I8,2X,13E11.3)") g, vmax
    write(uwrk, "(1X,4X,'x(',A2,')',3X,13(F9.2,2X))") lu, xmax
  end subroutine

  subroutine merge(vmin, vmax, v, n, first)
    integer, intent(in) :: n
    double precision, intent(inout) :: vmin(n), vmax(n)
    double precision, intent(in) :: v(n)
    logical, intent(in) :: first
    integer :: i
    do i = 1, n
      if (first) then
        vmin(i) = v(i); vmax(i) = v(i)
      else
        if (v(i) > vmax(i)) vmax(i) = v(i)
        if (v(i) < vmin(i)) vmin(i) = v(i)
      end if
    end do
  end subroutine

  ! The print pass of pile g in analysis a.
  subroutine print_pass(a, g, popt, pint, comb, first)
    integer, intent(in) :: a, g, popt, pint
    logical, intent(in) :: comb, first
    integer :: n, k, i, step
    double precision :: h, gtop(13), ltop(13), top(26), nodes(13, 0:100), row(17), res(4, 0:100)
    n = ninc(g)
    h = plen(g) / n
    do k = 0, n
      do i = 1, 13
        nodes(i, k) = nodev(a, g, k, i)
      end do
    end do
    do i = 1, 13
      gtop(i) = topv(a, g, i, .false.)
      ltop(i) = topv(a, g, i, .true.)
    end do
    res = 0d0
    call pile_section(g, h, n, gtop, ltop, nodes(:, 0:n), res(:, 0:n), .false., popt, pint, comb)
    if (popt >= 2) then
      write(urep, "(/,5X,'NUMBER OF ITERATIONS IN LLP = ',I5)") 4 + g
      write(urun, "(5X,'NUMBER OF ITERATIONS IN LLP = ',I4,' (PILE No ',I4,')')") 4 + g, g
      step = pstep(pint, n)
      k = 0
      do
        do i = 1, 8
          if (abs(nodes(i, k)) < 1.0d-14) nodes(i, k) = 1.0d-14
        end do
        if (step == 0) exit
        k = k + step
        if (k > n) exit
      end do
    end if
    call along_extremes(g, n, h, nodes(:, 0:n))
    top(1:13) = gtop
    top(14:26) = ltop
    call merge(etmin(:, g), etmax(:, g), top, 26, first)
    do k = 0, n
      row(1:11) = nodes(1:11, k)
      row(12) = sqrt(nodes(1, k) * nodes(1, k) + nodes(2, k) * nodes(2, k))
      row(13) = sqrt(nodes(3, k) * nodes(3, k) + nodes(4, k) * nodes(4, k))
      row(14) = sqrt(nodes(5, k) * nodes(5, k) + nodes(6, k) * nodes(6, k))
      row(15) = sqrt(nodes(7, k) * nodes(7, k) + nodes(8, k) * nodes(8, k))
      row(16:17) = nodes(12:13, k)
      call merge(enmin(:, k, g), enmax(:, k, g), row, 17, first)
    end do
  end subroutine

  ! One solved analysis: Table L, iterations, Table M heading, print pass, extreme tables.
  subroutine analysis(a, popt, pint, comb, first)
    integer, intent(in) :: a, popt, pint
    logical, intent(in) :: comb, first
    double precision :: load(6), disp(6)
    integer :: g
    call cap_values(a, load, disp)
    call cap_table(load, disp, .false.)
    write(urep, "(/,/,10X,'NUMBER OF GLOBAL ITERATIONS = ',I4)") 7
    write(urun, "(/,10X,'NUMBER OF GLOBAL ITERATIONS = ',I4,/)") 7
    call merge(eload(:, 1), eload(:, 2), load, 6, first)
    call merge(edisp(:, 1), edisp(:, 2), disp, 6, first)
    call table_m(popt, .false.)
    open(uwrk, file=trim(workname), status='replace')
    do g = 1, npile
      call print_pass(a, g, popt, pint, comb, first)
    end do
    close(uwrk)
    call extreme_tables(comb)
  end subroutine

  ! Reads the work file back and writes the six tables of extreme values to the summary file.
  subroutine extreme_tables(comb)
    logical, intent(in) :: comb
    write(usum, "(/,/,7X,'THE GLOBAL STRUCTURAL COORDINATE SYSTEM',/,7X,'---------------------------------------',/)")
    write(usum, "(7X,'* PILE TOP DISPLACEMENTS *')")
    write(usum, "(/,5X,' PILE GROUP  ',' DISP. X,',A2,3X,'DISP. Y,',A2,3X,'DISP. Z,',A2,3X,'ROT. X,',A3,3X,'ROT. Y,',A3,3X,'ROT. Z,',A3,2X,/,6X,'**********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********')") &
      lu, lu, lu, ru, ru, ru
    call top_table(1, 6)
    write(usum, "(/,7X,'* PILE TOP REACTIONS *')")
    write(usum, "(/,5X,' PILE GROUP  ',' FOR. X,',A3,3X,'FOR. Y,',A3,3X,'FOR. Z,',A3,1X,'MOM X,',A3,A1,A2,1X,'MOM Y,',A3,A1,A2,1X,'MOM Z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1,/,6X,'**********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'****************')") &
      fu3, fu3, fu3, fu3, '-', lu, fu3, '-', lu, fu3, '-', lu, fu3, '/', lu, '**', '2'
    call top_table(2, 7)
    write(usum, "(/,/,7X,'THE PILE COORDINATE SYSTEM (LOCAL AXES)',/,7X,'---------------------------------------',/)")
    write(usum, "(7X,'* PILE TOP DISPLACEMENTS *')")
    write(usum, "(/,5X,' PILE GROUP  ',' DISP. x,',A2,3X,'DISP. y,',A2,3X,'DISP. z,',A2,3X,'ROT. x,',A3,3X,'ROT. y,',A3,3X,'ROT. z,',A3,2X,/,6X,'**********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********')") &
      lu, lu, lu, ru, ru, ru
    call top_table(3, 6)
    write(usum, "(/,7X,'* PILE TOP REACTIONS *')")
    write(usum, "(/,5X,' PILE GROUP ','  AXIAL,',A3,4X,'LAT. y,',A3,3X,'LAT. z,',A3,1X,'MOM x,',A3,A1,A2,1X,'MOM y,',A3,A1,A2,1X,'MOM z,',A3,A1,A2,2X,'STRESS,',A3,A1,A2,A2,A1,/,6X,'**********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'***********',2X,'****************')") &
      fu3, fu3, fu3, fu3, '-', lu, fu3, '-', lu, fu3, '-', lu, fu3, '/', lu, '**', '2'
    call top_table(4, 7)
    write(usum, "(/,7X,'* EFFECTS FOR LATERALLY LOADED PILE *   ')")
    write(usum, "(/,7X,'* MINIMUM VALUES AND LOCATIONS *')")
    call extreme_heading(comb)
    call along_table(5, comb)
    write(usum, "(/,7X,'* MAXIMUM VALUES AND LOCATIONS *')")
    call extreme_heading(comb)
    call along_table(7, comb)
  end subroutine

  subroutine extreme_heading(comb)
    logical, intent(in) :: comb
    if (comb) then
      write(usum, "(/,2X,'   PILE ',2X,'      DEFLECTION      ',2X,'    BENDING MOMENT    ',2X,'      SHEAR FORCE     ',2X,'     SOIL REACTION    ',2X,'   TOTAL  ',2X,'  FLEXURAL RIGIDITY   ',2X,'    DEMAND/CAPACITY   ',/,2X,'        ',2X,'   y-DIR       z-DIR  ',2X,'   z-DIR       y-DIR  ',2X,'   y-DIR       z-DIR  ',2X,'   y-DIR       z-DIR  ',2X,'  STRESS  ',2X,'   z-DIR       y-DIR  ',2X,'  BENDING      SHEAR  ',/,2X,'        ',2X,4X,A2,10X,A2,4X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,4X,A3,9X,A3,3X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,1X,A3,A1,A2,A2,A1,2X,1X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,2X,'   *****',2X,'**********  **********',2X,'**********  **********',2X,'**********  **********',2X,'**********  **********',2X,'**********',2X,'**********  **********',2X,'**********  **********')") &
        lu, lu, fu3, '-', lu, fu3, '-', lu, fu3, fu3, fu3, '/', lu, fu3, '/', lu, &
        fu3, '/', lu, '**', '2', fu3, '-', lu, '**', '2', fu3, '-', lu, '**', '2'
    else
      write(usum, "(/,2X,'   PILE ',2X,'      DEFLECTION      ',2X,'    BENDING MOMENT    ',2X,'      SHEAR FORCE     ',2X,'     SOIL REACTION    ',2X,'   TOTAL  ',2X,'  FLEXURAL RIGIDITY   ',/,2X,'        ',2X,'   y-DIR       z-DIR  ',2X,'   z-DIR       y-DIR  ',2X,'   y-DIR       z-DIR  ',2X,'   y-DIR       z-DIR  ',2X,'  STRESS  ',2X,'   z-DIR       y-DIR  ',/,2X,'        ',2X,4X,A2,10X,A2,4X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,4X,A3,9X,A3,3X,2X,2X,A3,A1,A2,6X,A3,A1,A2,2X,2X,1X,A3,A1,A2,A2,A1,2X,1X,A3,A1,A2,A2,A1,3X,A3,A1,A2,A2,A1,/,2X,'   *****',2X,'**********  **********',2X,'**********  **********',2X,'**********  **********',2X,'**********  **********',2X,'**********',2X,'**********  **********')") &
        lu, lu, fu3, '-', lu, fu3, '-', lu, fu3, fu3, fu3, '/', lu, fu3, '/', lu, &
        fu3, '/', lu, '**', '2', fu3, '-', lu, '**', '2', fu3, '-', lu, '**', '2'
    end if
  end subroutine

  ! The eight records of every pile, read from the start of the work file.
  subroutine read_work(vals, deps, labels, piles)
    double precision, intent(out) :: vals(13, 8, npile), deps(13, 8, npile)
    character(len=5), intent(out) :: labels(8, npile)
    integer, intent(out) :: piles(npile)
    integer :: g, r, p
    vals = 0d0; deps = 0d0; labels = ' '
    open(uwrk, file=trim(workname), status='old')
    do g = 1, npile
      do r = 1, 8
        select case (r)
        case (1, 3)
          read(uwrk, "(5X,I6,6X,6(G12.5,2X))") p, vals(1:6, r, g)
        case (2, 4)
          read(uwrk, "(5X,I6,6X,7(G12.5,2X))") p, vals(1:7, r, g)
        case (5, 7)
          read(uwrk, "(1X,I8,2X,13E11.3)") p, vals(1:13, r, g)
        case default
          read(uwrk, "(5X,A5,3X,13(F9.2,2X))") labels(r, g), deps(1:13, r, g)
        end select
        if (r /= 6 .and. r /= 8) piles(g) = p
      end do
    end do
    close(uwrk)
  end subroutine

  subroutine top_table(r, ncol)
    integer, intent(in) :: r, ncol
    double precision :: vals(13, 8, npile), deps(13, 8, npile), vmin(13), vmax(13)
    character(len=5) :: labels(8, npile)
    integer :: piles(npile), pmin(13), pmax(13), g, i
    call read_work(vals, deps, labels, piles)
    do g = 1, npile
      call bl(usum, 5); call ic(usum, 6, piles(g)); call bl(usum, 5)
      do i = 1, ncol
        call rc(usum, 13, 4, vals(i, r, g))
      end do
      call el(usum)
      do i = 1, ncol
        if (g == 1) then
          vmin(i) = vals(i, r, g); vmax(i) = vals(i, r, g); pmin(i) = piles(g); pmax(i) = piles(g)
        else
          if (vals(i, r, g) < vmin(i)) then
            vmin(i) = vals(i, r, g); pmin(i) = piles(g)
          end if
          if (vals(i, r, g) > vmax(i)) then
            vmax(i) = vals(i, r, g); pmax(i) = piles(g)
          end if
        end if
      end do
    end do
    call bl(usum, 5); call el(usum)
    call bl(usum, 5); call tx(usum, '  MINIMUM  ')
    do i = 1, ncol
      call rc(usum, 13, 4, vmin(i))
    end do
    call el(usum)
    write(usum, "(5X,'  Pile N. ',4X,6(I6,7X),I7)") pmin(1:ncol)
    call bl(usum, 5); call tx(usum, '  MAXIMUM  ')
    do i = 1, ncol
      call rc(usum, 13, 4, vmax(i))
    end do
    call el(usum)
    write(usum, "(5X,'  Pile N. ',4X,6(I6,7X),I7)") pmax(1:ncol)
  end subroutine

  subroutine along_table(r, comb)
    integer, intent(in) :: r
    logical, intent(in) :: comb
    double precision :: vals(13, 8, npile), deps(13, 8, npile), vext(13)
    character(len=5) :: labels(8, npile)
    integer :: piles(npile), pext(13), g, i, ncol
    ncol = 11
    if (comb) ncol = 13
    call read_work(vals, deps, labels, piles)
    do g = 1, npile
      call bl(usum, 1); call ic(usum, 8, piles(g)); call bl(usum, 1)
      do i = 1, ncol
        call rc(usum, 12, 4, vals(i, r, g))
      end do
      call el(usum)
      call bl(usum, 5); call tx(usum, labels(r + 1, g))
      do i = 1, ncol
        call rc(usum, 12, 4, deps(i, r + 1, g))
      end do
      call el(usum)
      do i = 1, ncol
        if (g == 1) then
          vext(i) = vals(i, r, g); pext(i) = piles(g)
        else if (r == 5 .and. vals(i, r, g) < vext(i)) then
          vext(i) = vals(i, r, g); pext(i) = piles(g)
        else if (r == 7 .and. vals(i, r, g) > vext(i)) then
          vext(i) = vals(i, r, g); pext(i) = piles(g)
        end if
      end do
    end do
    call bl(usum, 5); call el(usum)
    call bl(usum, 6)
    if (r == 5) then
      call tx(usum, 'Min.')
    else
      call tx(usum, 'Max.')
    end if
    do i = 1, ncol
      call rc(usum, 12, 4, vext(i))
    end do
    call el(usum)
    write(usum, "(3X,'Pile N. ',1X,13(I6,6X),I8)") pext(1:ncol)
  end subroutine

  ! The envelope report: which 1 cases, 2 combinations; kind 1 minimum, 2 maximum.
  subroutine envelope_report(which, kind, popt, pint)
    integer, intent(in) :: which, kind, popt, pint
    integer :: g, n, k
    double precision :: h, top(26), row(17), nodes(13, 0:100), res(4, 0:100)
    logical :: comb
    comb = which == 2
    if (which == 1 .and. kind == 1) then
      write(urep, "(/,/,/,5X,'LOAD CASE ENV : ','1',/,5X,'CASE NAME     : ','MINIMUM ENVELOPE')")
      write(usum, "(/,/,/,5X,'LOAD CASE ENV : ','1',/,5X,'CASE NAME     : ','MINIMUM ENVELOPE')")
      write(ures, "('LOAD CASE ENV : ','1')")
      write(usta, "('LOAD CASE ENV : ','1',/,6X,'MINIMUM ENVELOPE')")
    else if (which == 1) then
      write(urep, "(/,/,/,5X,'LOAD CASE ENV : ','2',/,5X,'CASE NAME     : ','MAXIMUM ENVELOPE')")
      write(usum, "(/,/,/,5X,'LOAD CASE ENV : ','2',/,5X,'CASE NAME     : ','MAXIMUM ENVELOPE')")
      write(ures, "('LOAD CASE ENV : ','2')")
      write(usta, "('LOAD CASE ENV : ','2',/,6X,'MAXIMUM ENVELOPE')")
    else if (kind == 1) then
      write(urep, "(/,/,/,5X,'LOAD COMB. ENV : ','1',/,5X,'COMB. NAME     : ','MINIMUM ENVELOPE')")
      write(usum, "(/,/,/,5X,'LOAD COMB. ENV : ','1',/,5X,'COMB. NAME     : ','MINIMUM ENVELOPE')")
      write(ures, "('LOAD COMB. ENV : ','1')")
      write(usta, "('LOAD COMB. ENV : ','1',/,6X,'MINIMUM ENVELOPE')")
    else
      write(urep, "(/,/,/,5X,'LOAD COMB. ENV : ','2',/,5X,'COMB. NAME     : ','MAXIMUM ENVELOPE')")
      write(usum, "(/,/,/,5X,'LOAD COMB. ENV : ','2',/,5X,'COMB. NAME     : ','MAXIMUM ENVELOPE')")
      write(ures, "('LOAD COMB. ENV : ','2')")
      write(usta, "('LOAD COMB. ENV : ','2',/,6X,'MAXIMUM ENVELOPE')")
    end if
    write(usta, "('    1 CALCULATED AND PRINTED')")
    call cap_table(eload(:, kind), edisp(:, kind), .true.)
    call table_m(popt, .true.)
    open(uwrk, file=trim(workname), status='replace')
    do g = 1, npile
      n = ninc(g)
      h = plen(g) / n
      if (kind == 1) then
        top = etmin(:, g)
      else
        top = etmax(:, g)
      end if
      do k = 0, n
        if (kind == 1) then
          row = enmin(:, k, g)
        else
          row = enmax(:, k, g)
        end if
        nodes(1:11, k) = row(1:11)
        res(1:4, k) = row(12:15)
        nodes(12:13, k) = row(16:17)
      end do
      call pile_section(g, h, n, top(1:13), top(14:26), nodes(:, 0:n), res(:, 0:n), .true., &
        popt, pint, comb)
      call along_extremes(g, n, h, nodes(:, 0:n))
    end do
    close(uwrk)
    call extreme_tables(comb)
  end subroutine

  subroutine open_files(name)
    character(len=*), intent(in) :: name
    open(urep, file=name // '.out', status='replace')
    open(usum, file=name // '.sum', status='replace')
    open(ures, file=name // '.res', status='replace')
    open(urun, file=name // '.run', status='replace')
    open(usta, file=name // '.status', status='replace')
    workname = name // '.piles'
  end subroutine

  subroutine close_files()
    close(urep); close(usum); close(ures); close(urun); close(usta)
  end subroutine
end module writers

program results_report
  use writers
  implicit none
  ! Ordinary analyses.
  call set_units(1)
  call open_files('case_print2')
  call analysis(1, 2, 7, .false., .true.)
  call close_files()
  call open_files('comb_print1')
  call analysis(2, 1, 2, .true., .true.)
  call close_files()
  call open_files('case_print0')
  call analysis(1, 0, 1, .false., .true.)
  call close_files()
  call set_units(2)
  call open_files('comb_print2')
  call analysis(2, 2, 2, .true., .true.)
  call close_files()
  ! Envelopes of two load cases (print option 2 every 2nd node), English units.
  call set_units(1)
  call open_files('scratch')
  call analysis(1, 2, 7, .false., .true.)
  call analysis(2, 1, 1, .false., .false.)
  call close_files()
  call open_files('envelope_cases')
  call envelope_report(1, 1, 2, 2)
  call envelope_report(1, 2, 2, 2)
  call close_files()
  ! Envelopes of two load combinations (print option 1), SI units.
  call set_units(2)
  call open_files('scratch')
  call analysis(1, 2, 2, .true., .true.)
  call analysis(2, 0, 1, .true., .false.)
  call close_files()
  call open_files('envelope_combinations')
  call envelope_report(2, 1, 1, 3)
  call envelope_report(2, 2, 1, 3)
  call close_files()
end program
